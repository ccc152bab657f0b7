// The work a large competition spreads over several threads must come out as if done on one: every
// item once, a sort in the order std::stable_sort gives, listing lines in their order.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/common/parallel_sort.h"
#include "core/common/worker_threads.h"
#include "core/reports/listing_lines.h"
#include "core/reports/text_printer.h"

namespace quorvel {
namespace {

TEST(ForEachPartTest, EveryItemOnceInRunsInOrder)
{
    for (const std::size_t count : {0UL, 1UL, 7UL, 10'000UL}) {
        for (const unsigned parts : {1U, 3U, 8U}) {
            std::vector<std::atomic<int>> visits(count);
            std::vector<std::pair<std::size_t, std::size_t>> runs(parts);
            ForEachPart(count, parts, [&](std::size_t begin, std::size_t end, unsigned part) {
                runs[part] = {begin, end};
                for (std::size_t i = begin; i < end; ++i) {
                    ++visits[i];
                }
            });
            EXPECT_TRUE(std::all_of(visits.begin(), visits.end(), [](const auto& v) { return v == 1; }))
                << count << " items in " << parts;
            for (unsigned part = 1; part < parts; ++part) {
                EXPECT_EQ(runs[part].first, runs[part - 1].second) << count << " items in " << parts;
            }
        }
    }
}

TEST(RunTasksTest, EveryTaskOnceFromSeveralCallersAndFromInsideATask)
{
    // Two callers at once, and tasks that run tasks of their own: all done, none twice, no deadlock.
    constexpr std::size_t kOuter = 40;
    constexpr std::size_t kInner = 25;
    std::vector<std::atomic<int>> runs(2 * kOuter * kInner);
    const auto job = [&](std::size_t caller) {
        RunTasks(kOuter, 8, [&](std::size_t outer) {
            RunTasks(kInner, 8,
                     [&](std::size_t inner) { ++runs[(caller * kOuter + outer) * kInner + inner]; });
        });
    };
    std::thread other(job, 1);
    job(0);
    other.join();
    EXPECT_TRUE(std::all_of(runs.begin(), runs.end(), [](const auto& r) { return r == 1; }));
}

TEST(RunTasksTest, ATaskThatThrowsIsPassedOnAfterTheOthersEnded)
{
    std::atomic<int> ended{0};
    const auto job = [&] {
        RunTasks(64, 8, [&](std::size_t i) {
            if (i == 5) {
                throw std::runtime_error("task 5");
            }
            ++ended;
        });
    };
    EXPECT_THROW(job(), std::runtime_error);
    EXPECT_EQ(ended, 63);
}

TEST(StableSortInParallelTest, SameOrderAsStableSortAmongManyEqualValues)
{
    // Few distinct values over many items, so that nearly every comparison is a tie and any merge
    // that took from the right first would show.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> value(60, 80);
    for (const std::size_t count : {100UL, 30'001UL}) {
        std::vector<std::pair<int, std::size_t>> items(count);
        for (std::size_t i = 0; i < count; ++i) {
            items[i] = {value(random), i};
        }
        for (const bool descending : {false, true}) {
            const auto less = [descending](const auto& a, const auto& b) {
                return descending ? b.first < a.first : a.first < b.first;
            };
            auto expected = items;
            std::stable_sort(expected.begin(), expected.end(), less);
            auto sorted = items;
            StableSortInParallel(sorted.begin(), sorted.end(), less);
            EXPECT_EQ(sorted, expected) << count << (descending ? " descending" : " ascending");
        }
    }
}

// A printer that shows bold, as the desktop and PDF printers do: it takes every line as its pieces.
class BoldShowingPrinter : public TextPrinter {
public:
    bool PrintsPlainText() const override { return false; }
    void PrintLine(const std::vector<TextPiece>& pieces) override
    {
        std::vector<std::string> texts;
        texts.reserve(pieces.size());
        std::vector<TextPiece> shown;
        for (const TextPiece& piece : pieces) {
            texts.push_back(piece.bold ? "*" + std::string(piece.text) + "*" : std::string(piece.text));
            shown.push_back({piece.column, texts.back(), piece.bold});
        }
        TextPrinter::PrintLine(shown);
    }
};

TEST(PrintListingLinesTest, LongListingPrintsAsLineByLine)
{
    // Items of one to three lines, enough for several threads and many pages; the first line of an
    // item switches bold on, the others take the bold state the line before left. The middle line of
    // a three-line item is printed without the page check after it.
    std::vector<int> items(20'000);
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i] = static_cast<int>(i);
    }
    const auto fill = [](int item, int line, PrintLine& out) {
        if (line == 0) {
            out.Bold(item % 2 == 0);
        }
        out.Text("ITEM ").Number(item, 6).At(20).Number(line, 2).At(30);
    };
    const auto unchecked = [](int item, int line) { return item % 3 == 2 && line == 1; };
    const auto format = [&](const int& item, ListingLines& lines) {
        for (int line = 0; line <= item % 3; ++line) {
            fill(item, line, unchecked(item, line) ? lines.AddUnchecked() : lines.Add());
        }
    };
    const auto run = [&](TextPrinter& printer, bool lineByLine) {
        PrintJob job(printer);
        EXPECT_TRUE(job.Begin());
        job.PrintTitleAndHeadings("TITLE", {"HEADING"});
        if (lineByLine) {
            for (const int item : items) {
                for (int line = 0; line <= item % 3; ++line) {
                    PrintLine printed;
                    fill(item, line, printed);
                    if (unchecked(item, line)) {
                        job.Print(printed);
                    } else {
                        job.PrintChecked(printed);
                    }
                }
            }
        } else {
            PrintListingLines(job, std::span<const int>(items), format);
        }
        job.End();
        return std::string(printer.Text());
    };
    {
        TextPrinter lineByLine;
        TextPrinter listing;
        const std::string expected = run(lineByLine, true);
        EXPECT_EQ(run(listing, false), expected);
        EXPECT_NE(expected.find("ITEM  19999"), std::string::npos);
    }
    {
        BoldShowingPrinter lineByLine;
        BoldShowingPrinter listing;
        const std::string expected = run(lineByLine, true);
        EXPECT_EQ(run(listing, false), expected);
        EXPECT_NE(expected.find("*ITEM  19998"), std::string::npos);
        EXPECT_NE(expected.find("\nITEM  19999"), std::string::npos);
    }
}

}  // namespace
}  // namespace quorvel
