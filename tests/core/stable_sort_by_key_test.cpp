#include "core/common/stable_sort_by_key.h"

#include <gtest/gtest.h>

#include <random>

namespace quorvel {
namespace {

struct Item {
    std::uint32_t key = 0;
    int place = 0;  // where it stood before the sort

    friend bool operator==(const Item&, const Item&) = default;
};

// Short and long lists, with keys of one to four bytes, many of them equal: the order is the one
// std::stable_sort gives, highest key first and equal keys in their old order.
TEST(StableSortByKeyDescending, OrdersAsAStableSortHighestFirst)
{
    struct Case {
        std::size_t size;
        std::uint32_t highestKey;
    };
    const Case cases[] = {{0, 5},     {1, 5},     {40, 3},       {255, 70000},   {256, 0},
                          {300, 200}, {3000, 40}, {3000, 65535}, {5000, 589788}, {2000, 0xFFFFFFFFu}};
    std::mt19937 random(20261223);
    for (const auto& c : cases) {
        std::uniform_int_distribution<std::uint32_t> key(0, c.highestKey);
        std::vector<Item> items(c.size);
        for (std::size_t i = 0; i < items.size(); ++i) {
            items[i] = {key(random), static_cast<int>(i)};
        }
        auto expected = items;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const Item& a, const Item& b) { return a.key > b.key; });
        StableSortByKeyDescending(items, [](const Item& item) { return item.key; });
        EXPECT_EQ(items, expected) << c.size << " items, keys up to " << c.highestKey;
    }
}

}  // namespace
}  // namespace quorvel
