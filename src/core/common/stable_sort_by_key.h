#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace quorvel {

// Sorts items by a whole-number key (key(item) gives a std::uint32_t), highest first, items with equal
// keys keeping their order: the order std::stable_sort gives with key(a) > key(b).
//
// A long list is sorted by counting, eleven bits of the key at a time from the lowest: each pass places
// the items by those bits and keeps the order of the passes before among equal bits, so after the
// pass of the highest bits in use the list is in order. Match points of 32,767 players take two such
// passes straight through the list, where a merge sort makes fifteen, each comparison a branch the
// processor guesses wrong half the time. A short list is not worth the counts.
template <class T, class Allocator, class Key>
void StableSortByKeyDescending(std::vector<T, Allocator>& items, Key&& key)
{
    constexpr std::size_t kCountedFrom = 256;
    if (items.size() < kCountedFrom) {
        std::stable_sort(items.begin(), items.end(),
                         [&key](const T& a, const T& b) { return key(a) > key(b); });
        return;
    }
    std::uint32_t highest = 0;
    for (const T& item : items) {
        highest = std::max<std::uint32_t>(highest, key(item));
    }
    // Counted on highest - key, so that the highest key comes first.
    constexpr unsigned kBits = 11;
    constexpr std::uint32_t kDigits = 1u << kBits;
    std::vector<T, Allocator> placed(items.size());  // memory of the same kind as the list's
    for (unsigned shift = 0; shift < 32 && (highest >> shift) != 0; shift += kBits) {
        const auto digitOf = [&](const T& item) { return ((highest - key(item)) >> shift) & (kDigits - 1); };
        std::array<std::size_t, kDigits> next{};
        for (const T& item : items) {
            ++next[digitOf(item)];
        }
        std::size_t start = 0;
        for (auto& slot : next) {
            start += std::exchange(slot, start);
        }
        for (const T& item : items) {
            placed[next[digitOf(item)]++] = item;
        }
        items.swap(placed);
    }
}

}  // namespace quorvel
