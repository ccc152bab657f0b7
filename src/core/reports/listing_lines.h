#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/common/ordered_blocks.h"
#include "core/common/worker_threads.h"
#include "core/reports/print_job.h"
#include "core/reports/text_printer.h"

namespace quorvel {

// The printed lines of a few entries of a listing, made ready before they are printed. Each line is
// filled in the PrintLine that Add gives and is complete when the next is added (or the block is
// finished). For a printer of plain text the lines are laid out here, ready to copy; for another they
// are kept as their pieces. The lines are kept in buffers that are reused from block to block, so a
// block filled again allocates nothing and the lines are not blocks of memory of their own.
class ListingLines {
public:
    // Whether the lines are laid out as plain text (set before the first line).
    void LayOutAsPlainText(bool plain) { plain_ = plain; }

    // A new empty line at the end: the line before it is complete.
    PrintLine& Add()
    {
        Keep();
        building_ = true;
        checked_ = true;
        return current_.Clear();
    }
    // The same for a line printed without the page check after it (the next line may still end the
    // page).
    PrintLine& AddUnchecked()
    {
        PrintLine& line = Add();
        checked_ = false;
        return line;
    }
    // The last line is complete.
    void Finish() { Keep(); }

    std::size_t size() const { return lines_.size(); }

    // Prints the lines, each followed by the page check at `threshold` unless it was added unchecked.
    void PrintTo(PrintJob& job, double threshold) const
    {
        for (const Line& line : lines_) {
            const double after = line.checked ? threshold : kNoPageCheck;
            if (plain_) {
                job.PrintLaidOutChecked(std::string_view(text_).substr(line.first, line.count),
                                        line.finalBold, after);
            } else {
                job.PrintChecked(
                    PrintLineView{std::span<const PrintLine::Piece>(pieces_).subspan(line.first, line.count),
                                  text_, line.finalBold},
                    after);
            }
        }
    }

    void Clear()
    {
        text_.clear();
        pieces_.clear();
        lines_.clear();
        building_ = false;
    }

private:
    struct Line {
        // Laid out: the line's bytes in the text; kept as pieces: its pieces.
        std::size_t first = 0;
        std::size_t count = 0;
        std::optional<bool> finalBold;
        bool checked = true;  // followed by the page check
    };

    // A page check at this position never ends the page.
    static constexpr double kNoPageCheck = std::numeric_limits<double>::infinity();

    // The line being built goes to the end of the buffers: laid out, or its pieces placed in the one text.
    void Keep()
    {
        if (!building_) {
            return;
        }
        building_ = false;
        const PrintLineView line = current_.View();
        if (plain_) {
            const std::size_t begin = text_.size();
            AppendPlainLine(text_, line);
            lines_.push_back({begin, text_.size() - begin, line.finalBold, checked_});
            return;
        }
        const auto offset = static_cast<std::uint32_t>(text_.size());
        text_ += line.text;
        lines_.push_back({pieces_.size(), line.pieces.size(), line.finalBold, checked_});
        for (PrintLine::Piece piece : line.pieces) {
            piece.begin += offset;
            pieces_.push_back(piece);
        }
    }

    PrintLine current_;
    bool building_ = false;
    bool checked_ = true;  // of the line being built
    bool plain_ = false;
    std::string text_;
    std::vector<PrintLine::Piece> pieces_;
    std::vector<Line> lines_;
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
    const bool plain = job.printer().PrintsPlainText();
    OrderedBlocks<Block> blocks(
        workers,
        [&format, plain](Block& block) {
            block.lines.Clear();
            block.lines.LayOutAsPlainText(plain);
            for (const Item& item : block.items) {
                format(item, block.lines);
            }
            block.lines.Finish();
        },
        [&job, threshold](Block& block) { block.lines.PrintTo(job, threshold); });
    for (std::size_t first = 0; first < items.size(); first += kItemsABlock) {
        blocks.Next().items = items.subspan(first, std::min(kItemsABlock, items.size() - first));
        blocks.Hand();
    }
    blocks.Finish();
}

}  // namespace quorvel
