#include "core/data/record_file.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/data/file_change.h"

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
    if (n < 1) {
        return NoRecord(n);
    }
    auto record = ReadFileRange(path_, static_cast<std::uint64_t>(n - 1) * recordLength_, recordLength_);
    if (!record) {
        return record.error();
    }
    if (record->size() != recordLength_) {
        return NoRecord(n);
    }
    return record;
}

Status RecordFile::Write(int n, std::span<const std::uint8_t> record) const
{
    if (record.size() != recordLength_) {
        return Error{ErrorCode::InvalidInput, fmt::format("A record of {} must be {} bytes long",
                                                          path_.filename().string(), recordLength_)};
    }
    auto bytes = Load();
    if (!bytes) {
        return bytes.error();
    }
    const std::size_t whole = bytes->size() / recordLength_;
    if (n < 1 || static_cast<std::size_t>(n) > whole + 1) {
        return NoRecord(n);
    }
    const auto at =
        bytes->begin() + static_cast<std::ptrdiff_t>((static_cast<std::size_t>(n) - 1) * recordLength_);
    if (static_cast<std::size_t>(n) == whole + 1) {
        bytes->insert(at, record.begin(), record.end());  // before any trailing partial record
    } else {
        std::copy(record.begin(), record.end(), at);
    }
    return Save(*bytes);
}

Status RecordFile::Append(std::span<const std::uint8_t> record) const
{
    return Write(Count() + 1, record);
}

Status RecordFile::Delete(int n, std::string_view backupName) const
{
    auto bytes = Load();
    if (!bytes) {
        return bytes.error();
    }
    if (n < 1 || static_cast<std::size_t>(n) > bytes->size() / recordLength_) {
        return NoRecord(n);
    }
    Bytes shortened = *bytes;
    const auto first =
        shortened.begin() + static_cast<std::ptrdiff_t>((static_cast<std::size_t>(n) - 1) * recordLength_);
    shortened.erase(first, first + static_cast<std::ptrdiff_t>(recordLength_));
    FileChange change;
    change.Put(path_.parent_path() / std::string(backupName), std::move(bytes.value()));
    change.Put(path_, std::move(shortened));
    return change.Commit(path_.parent_path());
}

}  // namespace quorvel
