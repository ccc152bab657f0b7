/*
 * Reduces bytes to a 64-bit sum, from memory or from a file read in pieces. Add folds whole
 * 32-byte blocks into four lanes through Mix and holds the rest in a carry buffer until later
 * bytes complete the block. Value combines lanes, total length and carried bytes without changing
 * them, so adding may go on afterwards. The sum depends on the bytes and their order, not on how
 * they were split between calls.
 */
#include "core/data/content_checksum.h"

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <vector>

#include "core/data/byte_layout.h"
#include "core/data/file_steps.h"

namespace quorvel {

namespace {

// A sum kept in an intent file matches only while these constants, the rotations and the lane
// seeds stay as they are.
constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ULL;
constexpr std::uint64_t kPrime4 = 0x85EBCA77C2B2AE63ULL;
constexpr std::size_t kBlock = 32;

std::uint64_t Round(std::uint64_t lane, std::uint64_t word)
{
    return std::rotl(lane + word * kPrime2, 31) * kPrime1;
}

}  // namespace

ContentChecksum::ContentChecksum() : lanes_{kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1} {}

void ContentChecksum::Mix(const std::uint8_t* block)
{
    for (std::size_t lane = 0; lane < lanes_.size(); ++lane) {
        lanes_[lane] = Round(lanes_[lane], layout::ReadScalar<std::uint64_t>(block + lane * 8));
    }
}

void ContentChecksum::Add(std::span<const std::uint8_t> bytes)
{
    // An empty span may hold a null pointer, which memcpy must not be given.
    if (bytes.empty()) {
        return;
    }
    length_ += bytes.size();
    std::size_t at = 0;
    // With 20 bytes carried and 50 added, 12 complete the block, the next 32 are mixed directly
    // and 6 are carried.
    if (carried_ > 0) {
        const std::size_t take = std::min(kBlock - carried_, bytes.size());
        std::memcpy(carry_.data() + carried_, bytes.data(), take);
        carried_ += take;
        at = take;
        if (carried_ < kBlock) {
            // Going on would overwrite the unfinished block from its start.
            return;
        }
        Mix(carry_.data());
        carried_ = 0;
    }
    for (; at + kBlock <= bytes.size(); at += kBlock) {
        Mix(bytes.data() + at);
    }
    carried_ = bytes.size() - at;
    std::memcpy(carry_.data(), bytes.data() + at, carried_);
}

std::uint64_t ContentChecksum::Value() const
{
    std::uint64_t hash = std::rotl(lanes_[0], 1) + std::rotl(lanes_[1], 7) + std::rotl(lanes_[2], 12) +
                         std::rotl(lanes_[3], 18);
    hash ^= length_ * kPrime4;
    for (std::size_t i = 0; i < carried_; ++i) {
        hash = std::rotl(hash ^ (carry_[i] * kPrime3), 11) * kPrime1;
    }
    hash ^= hash >> 33;
    hash *= kPrime2;
    hash ^= hash >> 29;
    hash *= kPrime3;
    return hash ^ (hash >> 32);
}

std::uint64_t ChecksumOf(std::span<const std::uint8_t> bytes)
{
    ContentChecksum checksum;
    checksum.Add(bytes);
    return checksum.Value();
}

void ByteChecksum::Add(std::span<const std::uint8_t> bytes)
{
    for (const auto byte : bytes) {
        // The xor comes before the multiplication; the other order gives different sums.
        hash_ = (hash_ ^ byte) * 0x100000001b3ULL;
    }
}

namespace {

template <class Checksum>
std::optional<std::uint64_t> ChecksumOfFileWith(const std::filesystem::path& path)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        return std::nullopt;
    }
    Checksum checksum;
    std::vector<std::uint8_t> piece(kCopyPieceSize);
    for (;;) {
        const ssize_t got = ::read(fd.get(), piece.data(), piece.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        // End of file; an empty file gives the sum of no bytes, not nullopt.
        if (got == 0) {
            return checksum.Value();
        }
        checksum.Add({piece.data(), static_cast<std::size_t>(got)});
    }
}

}  // namespace

std::optional<std::uint64_t> ChecksumOfFile(const std::filesystem::path& path, ChecksumKind kind)
{
    return kind == ChecksumKind::Lanes ? ChecksumOfFileWith<ContentChecksum>(path)
                                       : ChecksumOfFileWith<ByteChecksum>(path);
}

}  // namespace quorvel
