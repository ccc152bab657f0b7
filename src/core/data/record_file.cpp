#include "core/data/record_file.h"

#include <fmt/format.h>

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

Result<RecordFileContent> RecordFile::Load() const
{
    auto bytes = ReadWholeFile(path_);
    if (!bytes) {
        return bytes.error();
    }
    RecordFileContent content;
    const std::size_t whole = bytes->size() / recordLength_;
    content.records.reserve(whole);
    for (std::size_t i = 0; i < whole; ++i) {
        const auto first = bytes->begin() + static_cast<std::ptrdiff_t>(i * recordLength_);
        content.records.emplace_back(first, first + static_cast<std::ptrdiff_t>(recordLength_));
    }
    content.trailing.assign(bytes->begin() + static_cast<std::ptrdiff_t>(whole * recordLength_),
                            bytes->end());
    return content;
}

Status RecordFile::Save(const RecordFileContent& content) const
{
    auto bytes = Serialize(content);
    if (!bytes) {
        return bytes.error();
    }
    return WriteFileAtomically(path_, *bytes);
}

Result<Bytes> RecordFile::Serialize(const RecordFileContent& content) const
{
    Bytes out;
    out.reserve(content.records.size() * recordLength_ + content.trailing.size());
    for (const auto& record : content.records) {
        if (record.size() != recordLength_) {
            return Error{ErrorCode::InvalidInput, fmt::format("A record of {} must be {} bytes long",
                                                              path_.filename().string(), recordLength_)};
        }
        out.insert(out.end(), record.begin(), record.end());
    }
    out.insert(out.end(), content.trailing.begin(), content.trailing.end());
    return out;
}

Result<Bytes> RecordFile::Read(int n) const
{
    auto content = Load();
    if (!content) {
        return content.error();
    }
    if (n >= 1 && static_cast<std::size_t>(n) <= content->records.size()) {
        return content->records[static_cast<std::size_t>(n) - 1];
    }
    return Error{ErrorCode::NotFound, fmt::format("{} has no record {}", path_.filename().string(), n)};
}

Status RecordFile::Write(int n, const Bytes& record) const
{
    auto content = Load();
    if (!content) {
        return content.error();
    }
    auto& records = content->records;
    if (n < 1 || static_cast<std::size_t>(n) > records.size() + 1) {
        return Error{ErrorCode::NotFound, fmt::format("{} has no record {}", path_.filename().string(), n)};
    }
    if (static_cast<std::size_t>(n) == records.size() + 1) {
        records.push_back(record);
    } else {
        records[static_cast<std::size_t>(n) - 1] = record;
    }
    return Save(*content);
}

Status RecordFile::Append(const Bytes& record) const
{
    return Write(Count() + 1, record);
}

Status RecordFile::Delete(int n, std::string_view backupName) const
{
    auto old = ReadWholeFile(path_);
    if (!old) {
        return old.error();
    }
    auto content = Load();
    if (!content) {
        return content.error();
    }
    if (n < 1 || static_cast<std::size_t>(n) > content->records.size()) {
        return Error{ErrorCode::NotFound, fmt::format("{} has no record {}", path_.filename().string(), n)};
    }
    content->records.erase(content->records.begin() + (n - 1));
    auto shortened = Serialize(*content);
    if (!shortened) {
        return shortened.error();
    }
    FileChange change;
    change.Put(path_.parent_path() / std::string(backupName), std::move(old.value()));
    change.Put(path_, std::move(shortened.value()));
    return change.Commit(path_.parent_path());
}

}  // namespace quorvel
