#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "core/common/large_buffer.h"
#include "core/common/result.h"
#include "core/common/worker_threads.h"
#include "core/data/atomic_file.h"
#include "core/data/byte_layout.h"

namespace quorvel {

// A headerless file of fixed-length records, numbered from 1. A record is read at its offset without
// the rest of the file. A change of one record replaces the file atomically with the record written
// and the rest copied as it is (see FileEdit), so a failure leaves the previous content byte for byte.
// Whatever bytes follow the last whole record are kept, never read, and written back as they were.
class RecordFile {
public:
    RecordFile(std::filesystem::path path, std::size_t recordLength);

    const std::filesystem::path& path() const { return path_; }
    std::size_t recordLength() const { return recordLength_; }

    // file length \ record length; a missing file counts 0.
    int Count() const;

    // The whole file, records and trailing bytes.
    Result<Bytes> Load() const;
    Status Save(std::span<const std::uint8_t> bytes) const;

    // Record n (1-based), which must be a whole record of the file.
    Result<Bytes> Read(int n) const;

    // Writes record n; n = Count() + 1 appends after the last whole record
    // (any trailing partial bytes stay at the end).
    Status Write(int n, std::span<const std::uint8_t> record) const;
    Status Append(std::span<const std::uint8_t> record) const;

    // Removes record n: in one change the old file is kept as `backupName` beside it and the file is
    // rewritten without the record, so each later record takes a number one lower.
    Status Delete(int n, std::string_view backupName) const;

private:
    Error NoRecord(int n) const;
    Result<std::uint64_t> Size() const;
    std::filesystem::path Folder() const;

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
        LargeVector<Rec> records;
        Bytes trailing;
    };

    // Every record, decoded from one read of the file. The file is read in pieces of whole records
    // (kRecordsAPiece), so that only the decoded records are held, not the file's bytes besides. A large file
    // is read and decoded by several threads at once, each into its own share of the records.
    Result<All> ReadAll() const
    {
        All all;
        const auto expected = static_cast<std::size_t>(file_.Count());
        all.records.reserve(expected);
        const unsigned threads = ThreadsToDecode(expected);
        if constexpr (requires { typename Rec::Undecoded; }) {
            if (threads > 1) {
                // Records to decode into, which hold nothing until their thread has decoded them: each
                // thread is the first to touch its share of the records, so the system clears their
                // fresh memory on all the threads at once.
                for (std::size_t i = 0; i < expected; ++i) {
                    all.records.emplace_back(typename Rec::Undecoded{});
                }
                auto read =
                    ReadFileStartAtOnce(file_.path(), expected * Length, kRecordsAPiece * Length, threads,
                                        [&](std::uint64_t offset, std::span<const std::uint8_t> piece) {
                                            Rec* record = all.records.data() + offset / Length;
                                            for (std::size_t at = 0; at < piece.size(); at += Length) {
                                                layout::DecodeFrom(*record++, piece.data() + at);
                                            }
                                        });
                if (!read) {
                    return read.error();
                }
            }
        }
        // The records from where the threads stopped (all of a small file), and the bytes after them.
        const std::size_t first = all.records.size();
        auto read = ReadFileInPieces(
            file_.path(), kRecordsAPiece * Length,
            [&](std::span<const std::uint8_t> piece) {
                const std::size_t whole = piece.size() / Length;
                for (std::size_t i = 0; i < whole; ++i) {
                    DecodeInPlace(all.records, piece.data() + i * Length);
                }
                all.trailing.assign(piece.begin() + static_cast<std::ptrdiff_t>(whole * Length), piece.end());
            },
            first * Length);
        if (!read) {
            return read.error();
        }
        return all;
    }

    // Every record encoded into one buffer, written once.
    Status WriteAll(const All& all) const { return file_.Save(*Serialize(all)); }

    // The bytes WriteAll would write, for a change of several files.
    Result<Bytes> Serialize(const All& all) const
    {
        Bytes out(all.records.size() * Length + all.trailing.size());
        for (std::size_t i = 0; i < all.records.size(); ++i) {
            layout::EncodeInto(all.records[i], out.data() + i * Length);
        }
        std::copy(all.trailing.begin(), all.trailing.end(),
                  out.begin() + static_cast<std::ptrdiff_t>(all.records.size() * Length));
        return out;
    }

    // The records read at a time by one thread: their bytes are some 64 KB, a buffer small enough
    // that each thread's fresh memory for it is a few pages, and that stays in the processor's cache
    // while the records are decoded from it.
    static constexpr std::size_t kRecordsAPiece = 48;

private:
    // Threads to read and decode a file of `records` records: one for every few megabytes.
    static unsigned ThreadsToDecode(std::size_t records)
    {
        constexpr std::uint64_t kLeastAThread = 4 * 1024 * 1024;
        return ThreadsFor(std::uint64_t{records} * Length, kLeastAThread);
    }

    // Decodes the record at `bytes` straight into a new last element, without a record in between
    // where the type allows it.
    static void DecodeInPlace(LargeVector<Rec>& records, const std::uint8_t* bytes)
    {
        if constexpr (requires { typename Rec::Undecoded; }) {
            layout::DecodeFrom(records.emplace_back(typename Rec::Undecoded{}), bytes);
        } else {
            records.push_back(Rec::Decode(bytes));
        }
    }

    RecordFile file_;
};

}  // namespace quorvel
