#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace quorvel {

// A cheap check that a file holds the bytes a change of several files promised in its intent file.
// Not a protection against anyone: it tells a whole new file from one a crash or a lying disk left
// short or stale. Four independent lanes of 64-bit words, so that tens of megabytes take milliseconds.
class ContentChecksum {
public:
    ContentChecksum();
    void Add(std::span<const std::uint8_t> bytes);
    std::uint64_t Value() const;

private:
    void Mix(const std::uint8_t* block);

    std::array<std::uint64_t, 4> lanes_;
    std::array<std::uint8_t, 32> carry_{};
    std::size_t carried_ = 0;
    std::uint64_t length_ = 0;
};

// The check that intent files of the first kind carry (FNV-1a, a byte at a time).
class ByteChecksum {
public:
    void Add(std::span<const std::uint8_t> bytes);
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

std::uint64_t ChecksumOf(std::span<const std::uint8_t> bytes);

enum class ChecksumKind { Bytewise, Lanes };

// The checksum of a file's content, read in pieces; nothing when it cannot be read.
std::optional<std::uint64_t> ChecksumOfFile(const std::filesystem::path& path, ChecksumKind kind);

}  // namespace quorvel
