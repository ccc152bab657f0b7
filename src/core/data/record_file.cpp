/*
 * Finds records by their number in a file of fixed-length records and turns each change of one
 * into a list of pieces to keep or add, which FileChange commits. Offsets come from the record
 * number and the record length, and the file's size is asked anew for each operation, since the
 * object holds only the path and the length.
 */
#include "core/data/record_file.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "core/data/file_change.h"
#include "core/data/file_errors.h"

namespace quorvel {

namespace fs = std::filesystem;

RecordFile::RecordFile(fs::path path, std::size_t recordLength)
    : path_(std::move(path)), recordLength_(recordLength)
{
}

int RecordFile::Count() const
{
    std::error_code ec;
    const auto size = fs::file_size(path_, ec);
    if (ec) {
        return 0;
    }
    // The division drops a partial record at the end: 250 bytes in records of 100 count as 2.
    const auto count = size / recordLength_;
    return count > 32767 ? 32767 : static_cast<int>(count);
}

Error RecordFile::NoRecord(int n) const
{
    return Error{ErrorCode::NotFound, fmt::format("{} has no record {}", path_.filename().string(), n)};
}

Result<Bytes> RecordFile::Load() const
{
    return ReadWholeFile(path_);
}

Status RecordFile::Save(std::span<const std::uint8_t> bytes) const
{
    return WriteFileAtomically(path_, bytes);
}

Result<Bytes> RecordFile::Read(int n) const
{
    // Checked before the subtraction below, which for 0 would wrap to a huge unsigned offset.
    if (n < 1) {
        return NoRecord(n);
    }
    auto record = ReadFileRange(path_, static_cast<std::uint64_t>(n - 1) * recordLength_, recordLength_);
    if (!record) {
        return record.error();
    }
    // Fewer bytes than a record mean that n lies past the last whole one, perhaps on the trailing
    // bytes.
    if (record->size() != recordLength_) {
        return NoRecord(n);
    }
    return record;
}

Result<std::uint64_t> RecordFile::Size() const
{
    struct stat info {};
    if (::stat(path_.c_str(), &info) != 0) {
        // A missing file has size 0, so that writing record 1 can create it.
        if (errno == ENOENT) {
            return std::uint64_t{0};
        }
        return ReadError(path_, errno);
    }
    return static_cast<std::uint64_t>(info.st_size);
}

fs::path RecordFile::Folder() const
{
    // A bare file name has an empty parent path, so the current folder stands in for it.
    return path_.has_parent_path() ? path_.parent_path() : fs::path(".");
}

Status RecordFile::Write(int n, std::span<const std::uint8_t> record) const
{
    if (record.size() != recordLength_) {
        return Error{ErrorCode::InvalidInput, fmt::format("A record of {} must be {} bytes long",
                                                          path_.filename().string(), recordLength_)};
    }
    const auto size = Size();
    if (!size) {
        return size.error();
    }
    const std::uint64_t whole = *size / recordLength_;
    // One past the last whole record is allowed, which appends; anything further would leave a
    // gap.
    if (n < 1 || static_cast<std::uint64_t>(n) > whole + 1) {
        return NoRecord(n);
    }
    const std::uint64_t at = (static_cast<std::uint64_t>(n) - 1) * recordLength_;
    // Only the record changes: the rest of the file is copied as it is, and a record that reads as
    // it would be written leaves the file alone.
    FileEdit edit;
    edit.Keep(0, at).Add(Bytes(record.begin(), record.end()));
    if (static_cast<std::uint64_t>(n) <= whole) {
        auto old = ReadFileRange(path_, at, recordLength_);
        if (!old) {
            return old.error();
        }
        if (std::equal(record.begin(), record.end(), old->begin(), old->end())) {
            FileChange unchanged;
            unchanged.PutAsItIs(path_);
            return unchanged.Commit(Folder());
        }
        // With 250 bytes and records of 100, writing record 1 keeps the 150 bytes from offset 100
        // on.
        edit.Keep(at + recordLength_, *size - at - recordLength_);
    } else {
        // In the same file, record 3 goes in at offset 200 and the 50 trailing bytes follow it,
        // making 350.
        edit.Keep(at, *size - at);  // any trailing partial record stays last
    }
    FileChange change;
    change.PutEdit(path_, std::move(edit));
    return change.Commit(Folder());
}

Status RecordFile::Append(std::span<const std::uint8_t> record) const
{
    return Write(Count() + 1, record);
}

Status RecordFile::Delete(int n, std::string_view backupName) const
{
    const auto size = Size();
    if (!size) {
        return size.error();
    }
    if (n < 1 || static_cast<std::uint64_t>(n) > *size / recordLength_) {
        return NoRecord(n);
    }
    const std::uint64_t at = (static_cast<std::uint64_t>(n) - 1) * recordLength_;
    FileChange change;
    change.PutPrevious(Folder() / std::string(backupName), path_);
    // Joins what lies before the record to what lies after it: deleting record 2 of those 250
    // bytes keeps 0 to 100 and 200 to 250, trailing bytes included.
    change.PutEdit(path_,
                   std::move(FileEdit().Keep(0, at).Keep(at + recordLength_, *size - at - recordLength_)));
    return change.Commit(Folder());
}

}  // namespace quorvel
