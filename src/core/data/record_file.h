#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/common/result.h"
#include "core/data/atomic_file.h"
#include "core/data/byte_layout.h"

namespace quorvel {

// The content of a fixed-length record file: the whole records, and whatever bytes follow the last
// whole record (kept, never read, written back as they were).
struct RecordFileContent {
    std::vector<Bytes> records;
    Bytes trailing;
};

// A headerless file of fixed-length records, numbered from 1. Every change rewrites the whole file
// atomically (the files are small), so a failure leaves the previous content byte for byte.
class RecordFile {
public:
    RecordFile(std::filesystem::path path, std::size_t recordLength);

    const std::filesystem::path& path() const { return path_; }
    std::size_t recordLength() const { return recordLength_; }

    // file length \ record length; a missing file counts 0.
    int Count() const;

    Result<RecordFileContent> Load() const;
    Status Save(const RecordFileContent& content) const;
    // The bytes Save would write, for a change of several files.
    Result<Bytes> Serialize(const RecordFileContent& content) const;

    // Record n (1-based), which must be a whole record of the file.
    Result<Bytes> Read(int n) const;

    // Writes record n; n = Count() + 1 appends after the last whole record
    // (any trailing partial bytes stay at the end).
    Status Write(int n, const Bytes& record) const;
    Status Append(const Bytes& record) const;

    // Removes record n: in one change the old file is kept as `backupName` beside it and the file is
    // rewritten without the record, so each later record takes a number one lower.
    Status Delete(int n, std::string_view backupName) const;

private:
    std::filesystem::path path_;
    std::size_t recordLength_;
};

// The same, in terms of a record type with Decode/Encode and a length constant.
template <class Rec, std::size_t Length>
class TypedRecordFile {
public:
    explicit TypedRecordFile(std::filesystem::path path) : file_(std::move(path), Length) {}

    RecordFile& raw() { return file_; }
    const RecordFile& raw() const { return file_; }
    int Count() const { return file_.Count(); }

    Result<Rec> Read(int n) const
    {
        auto bytes = file_.Read(n);
        if (!bytes) {
            return bytes.error();
        }
        return Rec::Decode(bytes->data());
    }

    Status Write(int n, const Rec& record) const { return file_.Write(n, record.Encode()); }
    Status Append(const Rec& record) const { return file_.Append(record.Encode()); }
    Status Delete(int n, std::string_view backupName) const { return file_.Delete(n, backupName); }

    struct All {
        std::vector<Rec> records;
        Bytes trailing;
    };

    Result<All> ReadAll() const
    {
        auto content = file_.Load();
        if (!content) {
            return content.error();
        }
        All all;
        all.records.reserve(content->records.size());
        for (const auto& bytes : content->records) {
            all.records.push_back(Rec::Decode(bytes.data()));
        }
        all.trailing = std::move(content->trailing);
        return all;
    }

    Status WriteAll(const All& all) const
    {
        auto bytes = Serialize(all);
        if (!bytes) {
            return bytes.error();
        }
        return WriteFileAtomically(file_.path(), *bytes);
    }

    Result<Bytes> Serialize(const All& all) const
    {
        RecordFileContent content;
        content.records.reserve(all.records.size());
        for (const auto& record : all.records) {
            content.records.push_back(record.Encode());
        }
        content.trailing = all.trailing;
        return file_.Serialize(content);
    }

private:
    RecordFile file_;
};

}  // namespace quorvel
