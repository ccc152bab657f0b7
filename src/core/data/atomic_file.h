#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

#include "core/common/result.h"
#include "core/data/byte_layout.h"
#include "core/data/file_descriptor.h"

namespace quorvel {

// The steps of replacing files, in the order they happen.
enum class WriteStep { CreateTemp, Write, Sync, Close, WriteIntent, Rename, SyncFolder, RemoveIntent };

// Called before each step with the file it is about (the temp, the target or the intent file);
// returns 0 to go on or an errno that the step then fails with. Tests use it to make a step fail or
// to end the process there; the programs never set one.
using WriteStepHook = std::function<int(WriteStep step, const std::filesystem::path& file)>;
void SetWriteStepHook(WriteStepHook hook);

// Replaces the file at `path` with `bytes` so that at every moment the file holds either its old or
// its new content: a temporary file in the same folder is written, checked, flushed to disk and
// renamed over the old one, then the folder is flushed. Any failure before the rename leaves the
// old file as it was; once renamed the file is saved, and a folder that cannot be flushed after it is a
// disk warning. Bytes equal to the file's are not written at all.
Status WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// The whole content of a file, read into one buffer of the file's size; a missing file reads as empty.
Result<Bytes> ReadWholeFile(const std::filesystem::path& path);

// Reads the file once from `from` to its end in pieces of `pieceSize` bytes, handing each to `take`;
// only the last piece is shorter. A command that decodes every record of a large file needs no buffer
// of the whole file that way. A missing file has no pieces.
Status ReadFileInPieces(const std::filesystem::path& path, std::size_t pieceSize,
                        const std::function<void(std::span<const std::uint8_t>)>& take,
                        std::uint64_t from = 0);

// Reads the file's first `length` bytes on `parts` threads at once, in pieces of `pieceSize` bytes (the
// last may be shorter) that the threads take in turn; `take` gets each piece with its offset in the
// file, called from the threads at once. For the records of a large file, which take longer to decode
// than to read. A file shorter than `length` fails: it changed while it was read.
Status ReadFileStartAtOnce(
    const std::filesystem::path& path, std::uint64_t length, std::size_t pieceSize, unsigned parts,
    const std::function<void(std::uint64_t offset, std::span<const std::uint8_t>)>& take);

// `length` bytes from `offset` (fewer where the file ends before; none for a missing file): one record
// of a file without reading the rest.
Result<Bytes> ReadFileRange(const std::filesystem::path& path, std::uint64_t offset, std::size_t length);

// A file opened once for reading ranges of it as ReadFileRange reads them, from several threads at
// once: a command that reads a large file a block at a time opens it once, not for every block.
class FileRanges {
public:
    explicit FileRanges(const std::filesystem::path& path);

    // Into `into`, whose memory is reused from one read to the next.
    Status Read(std::uint64_t offset, std::size_t length, Bytes& into) const;

private:
    std::filesystem::path path_;
    FileDescriptor fd_;
    int openError_ = 0;  // why the file could not be opened; ENOENT reads as empty
};

// Creates an empty file when none exists (a new competition, a first start).
Status EnsureFileExists(const std::filesystem::path& path);

// The programs ignore SIGXFSZ so that a write past the file-size limit fails with an error they can
// report instead of killing the process.
void IgnoreFileSizeSignal();

}  // namespace quorvel
