#pragma once

// The low-level pieces of writing files, shared by the file layer's own sources.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "core/data/atomic_file.h"
#include "core/data/file_descriptor.h"

namespace quorvel {

// The first line of an intent file; the first kind checked its files a byte at a time.
inline constexpr std::string_view kIntentHeader = "quorvel intent 2";
inline constexpr std::string_view kBytewiseIntentHeader = "quorvel intent 1";
inline constexpr std::string_view kIntentEnd = "end";
inline constexpr std::string_view kStaging = "staging";
inline constexpr std::string_view kTempMarker = ".tmp-";

// Flushes a folder so that renames in it are kept; returns 0 or the errno.
int SyncFolder(const std::filesystem::path& folder);

// Writes every byte; returns 0 or the errno (a write that makes no progress counts as a full disk).
int WriteAll(int fd, const std::uint8_t* data, std::size_t size);

// What a file is read or copied by when it is not done in one go.
inline constexpr std::size_t kCopyPieceSize = std::size_t{1} << 20;

// Appends `length` bytes of `from`, starting at `offset`, to `to` at its position: inside the kernel
// where the file system can (no pass through this program's memory), else by reading and writing
// pieces. Returns 0 or the errno; EIO when `from` ends before.
int CopyRange(int from, std::uint64_t offset, std::uint64_t length, int to);

// Whether the file `fd` holds `bytes` from its start (its size known to be theirs), read in pieces;
// returns 0 or the errno, `same` set.
int HoldsBytes(int fd, std::span<const std::uint8_t> bytes, bool& same);

// Asks the test hook about `step`; returns 0 to go on or the errno to fail with.
int RunStep(WriteStep step, const std::filesystem::path& file);

}  // namespace quorvel
