#include "core/reports/grid_csv.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// A cell that calls for quotes or for converting, alone among plain ones, and the field it becomes.
TEST(GridCsvTest, OneCellToQuoteOrConvertAmongPlainOnes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"SMITH, JO", "\"SMITH, JO\""},
        {"SAY \"HI\"", "\"SAY \"\"HI\"\"\""},
        {"LINE\nFEED", "\"LINE\nFEED\""},
        {"CARRIAGE\rRETURN", "\"CARRIAGE\rRETURN\""},
        {"\xC9MILE", "\xC3\x89MILE"},
        {"\xC9MILE, \x80", "\"\xC3\x89MILE, \xE2\x82\xAC\""},
        {"PLAIN", "PLAIN"},
    };
    for (const auto& [cell, field] : cases) {
        DisplayGrid grid(3);
        grid.SetCell(1, kPlayerColumn, " PLAYER ONE");
        grid.SetCell(1, kNetColumn, "72");
        grid.SetCell(3, kPlayerColumn, cell);
        EXPECT_EQ(GridCsvListing(grid), std::string("GR,NT,PLAYER,GR,HC,NT\r\n") + ",, PLAYER ONE,,,72\r\n" +
                                            ",," + field + ",,,\r\n")
            << cell;
    }
}

}  // namespace
}  // namespace quorvel
