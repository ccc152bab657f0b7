#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "core/common/result.h"
#include "core/data/byte_layout.h"

namespace quorvel {

// The steps of replacing a file. Tests name one to make it fail there.
enum class WriteStep { CreateTemp, Write, Sync, Close, Rename, SyncFolder };

struct WriteFaults {
    std::optional<WriteStep> failAt;  // the step reports an I/O error
    bool dieAt = false;               // the process is killed at that step instead
    std::size_t shortWriteBytes = 0;  // with failAt == Write: how many bytes get written first
};

// Replaces the file at `path` with `bytes` so that at every moment the file holds either its old or
// its new content: a temporary file in the same folder is written, checked, flushed to disk and
// renamed over the old one, then the folder is flushed. Any failure leaves the old file as it was.
Status WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                           const WriteFaults* faults = nullptr);

// The whole content of a file, read into one buffer of the file's size; a missing file reads as empty.
Result<Bytes> ReadWholeFile(const std::filesystem::path& path);

// `length` bytes from `offset` (fewer where the file ends before; none for a missing file): one record
// of a file without reading the rest.
Result<Bytes> ReadFileRange(const std::filesystem::path& path, std::uint64_t offset, std::size_t length);

// Creates an empty file when none exists (a new competition, a first start).
Status EnsureFileExists(const std::filesystem::path& path);

// The programs ignore SIGXFSZ so that a write past the file-size limit fails with an error they can
// report instead of killing the process.
void IgnoreFileSizeSignal();

}  // namespace quorvel
