#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <span>

#include "core/common/ordered_blocks.h"
#include "core/common/worker_threads.h"
#include "core/reports/print_job.h"

namespace quorvel {

// The printed lines of a few entries of a listing, made ready before they are printed. The lines are
// kept from one use to the next, so a block that is filled again allocates nothing, and a line stays
// where it is while more are added.
class ListingLines {
public:
    // A new empty line at the end.
    PrintLine& Add()
    {
        if (used_ == lines_.size()) {
            lines_.emplace_back();
        }
        return lines_[used_++].Clear();
    }

    std::size_t size() const { return used_; }
    const PrintLine& operator[](std::size_t i) const { return lines_[i]; }
    void Clear() { used_ = 0; }

private:
    std::deque<PrintLine> lines_;
    std::size_t used_ = 0;
};

// Prints the lines of a long listing, each followed by the page check at `threshold`. `format(item,
// lines)` adds the lines of one item (a player, the empty line between groups) to `lines`. The items of a
// large listing are formatted on several threads at once, a block at a time, and printed in their order
// on the calling thread; `format` must therefore only read what it is given. A short listing is
// formatted on the calling thread. The lines printed are the same either way.
template <class Item, class Format>
void PrintListingLines(PrintJob& job, std::span<const Item> items, const Format& format,
                       double threshold = kPageBreakAfter)
{
    struct Block {
        std::span<const Item> items;
        ListingLines lines;
    };
    constexpr std::size_t kItemsABlock = 256;
    constexpr std::size_t kLeastItemsAThread = 4 * kItemsABlock;
    // The calling thread prints while the workers format, so it is not counted among them.
    const unsigned threads = ThreadsFor(items.size(), kLeastItemsAThread);
    const std::size_t workers = threads > 1 ? threads - 1 : 0;
    OrderedBlocks<Block> blocks(
        workers,
        [&format](Block& block) {
            block.lines.Clear();
            for (const Item& item : block.items) {
                format(item, block.lines);
            }
        },
        [&job, threshold](Block& block) {
            for (std::size_t i = 0; i < block.lines.size(); ++i) {
                job.PrintChecked(block.lines[i], threshold);
            }
        });
    for (std::size_t first = 0; first < items.size(); first += kItemsABlock) {
        blocks.Next().items = items.subspan(first, std::min(kItemsABlock, items.size() - first));
        blocks.Hand();
    }
    blocks.Finish();
}

}  // namespace quorvel
