// Vectors on the large-buffer allocator hold what is put in them at every size, through growth from the
// heap into memory mapped on its own and back, and from a megabyte up start on a huge page's boundary.

#include "core/common/large_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace quorvel {
namespace {

bool OnHugePageBoundary(const void* data)
{
    return reinterpret_cast<std::uintptr_t>(data) % kHugePageBytes == 0;
}

TEST(LargeBufferTest, VectorsOfEverySizeHoldTheirItems)
{
    constexpr std::size_t kLargeItems = kLargeBufferBytes / sizeof(std::uint64_t);
    for (const std::size_t count : {std::size_t{1}, kLargeItems - 1, kLargeItems, 3 * kLargeItems + 5}) {
        const auto itemAt = [](std::size_t i) { return i * 7919 + 1; };
        LargeVector<std::uint64_t> items;
        for (std::size_t i = 0; i < count; ++i) {
            items.push_back(itemAt(i));  // grows through the sizes below
        }
        if (items.capacity() * sizeof(std::uint64_t) >= kLargeBufferBytes) {
            EXPECT_TRUE(OnHugePageBoundary(items.data())) << count << " items";
        }
        items.resize(count / 2 + 1);
        items.shrink_to_fit();  // the large ones move to half their size, some of them back to the heap
        for (std::size_t i = 0; i < items.size(); ++i) {
            ASSERT_EQ(items[i], itemAt(i)) << "item " << i << " of " << count;
        }
        const LargeVector<std::uint64_t> copy = items;
        EXPECT_EQ(copy, items);
    }
}

}  // namespace
}  // namespace quorvel
