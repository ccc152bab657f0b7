/*
 * Checks the hand-written JSON form of a display grid against the same document built and indented
 * by a general JSON library. The expected text is made afresh from each grid, so the tests hold no
 * literal output and any difference in escaping, layout or character conversion shows up as
 * unequal strings.
 */
#include "core/reports/grid_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/common/cp1252.h"

namespace quorvel {
namespace {

// The document as a JSON library writes it, indented by two.
std::string LibraryJson(const DisplayGrid& grid)
{
    const auto texts = [](const DisplayGrid::Cells& cells) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const auto& cell : cells) {
            // The library throws when it writes text that is not valid UTF-8, so the Windows-1252
            // cells are converted first.
            array.push_back(Cp1252ToUtf8(cell));
        }
        return array;
    };
    // Made an array at once, because a default value is null and a grid without used rows would
    // give null instead of []. Row 0 is the heading, so the loop starts at 1.
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (int row = 1; row <= grid.LastUsedRow(); ++row) {
        rows.push_back(texts(grid.Row(row)));
    }
    const nlohmann::ordered_json document = {{"caption", Cp1252ToUtf8(grid.caption())},
                                             {"heading", texts(grid.Row(0))},
                                             {"rows", std::move(rows)}};
    return document.dump(2);
}

TEST(GridJsonTest, WritesWhatAJsonLibraryWrites)
{
    DisplayGrid empty(3);
    empty.SetCaption("Gross Sort - Standard Individual");
    EXPECT_EQ(GridJson(empty), LibraryJson(empty));
    EXPECT_NE(GridJson(empty).find("\"rows\": []"), std::string::npos);

    DisplayGrid grid(3);
    grid.SetCaption("O'BRIEN \"SLY\" \\ TAB\t");
    grid.SetCell(1, kGrossPosition, " 1");
    grid.SetCell(1, kPlayerColumn, " \xC9MILE \x80 \x81 \xFF");  // accented, euro, undefined, y umlaut
    grid.SetCell(3, kPlayerColumn, "LINE\nFEED\r\b\f\x01\x1F\x7F");
    grid.SetCell(3, kNetColumn, "72");
    EXPECT_EQ(GridJson(grid), LibraryJson(grid));
}

TEST(GridJsonTest, OneCellToEscapeOrConvertAmongPlainOnes)
{
    const char* awkward[] = {" \xC9MILE", "SAY \"HI\"", "BACK\\SLASH", "LINE\nFEED", "\x01", "\x7F", "PLAIN"};
    for (const char* text : awkward) {
        DisplayGrid grid(3);
        grid.SetCell(1, kPlayerColumn, " PLAYER ONE");
        grid.SetCell(1, kNetColumn, "72");
        grid.SetCell(2, kPlayerColumn, text);
        EXPECT_EQ(GridJson(grid), LibraryJson(grid)) << text;
    }
}

}  // namespace
}  // namespace quorvel
