#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/reports/grid_csv.h"
#include "core/reports/grid_json.h"

namespace quorvel {
namespace {

// A grid too large for one block of text: a few thousand players, one of them with an accented name
// where `accented` (so that the rows are converted rather than copied as they are).
DisplayGrid LargeGrid(bool accented)
{
    constexpr int kPlayers = 3000;
    DisplayGrid grid(kPlayers);
    grid.SetCaption("Net Sort - Best Ball  Group Total ");
    for (int row = 1; row <= kPlayers; ++row) {
        grid.SetCell(row, kPlayerColumn, row == 1500 && accented ? "\xC9MILE, \"JO\"" : "PLAYER NUMBER");
        grid.SetCell(row, kNetColumn, std::to_string(row));
    }
    return grid;
}

// The text forms of the command line, whole and handed on a block at a time, give the same text.
TEST(GridTextBlocksTest, BlocksMakeTheWholeText)
{
    struct Form {
        const char* name;
        std::string (*whole)(const DisplayGrid&);
        void (*write)(const DisplayGrid&, const TextSink&);
    };
    const Form forms[] = {{"json", GridJson, WriteGridJson}, {"csv", GridCsvListing, WriteGridCsvListing}};
    for (const Form& form : forms) {
        for (const bool accented : {false, true}) {
            const DisplayGrid grid = LargeGrid(accented);
            std::vector<std::string> blocks;
            form.write(grid, [&](std::string_view block) { blocks.emplace_back(block); });
            std::string joined;
            for (const std::string& block : blocks) {
                joined += block;
            }
            EXPECT_EQ(joined, form.whole(grid)) << form.name << " accented " << accented;
            EXPECT_GT(blocks.size(), 1U) << form.name;
        }
    }
}

}  // namespace
}  // namespace quorvel
