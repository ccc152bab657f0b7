// The handicap list as printed: every figure stays in its column, for a field of any size.

#include "core/players/handicap_list.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/reports/text_printer.h"

namespace quorvel {
namespace {

// The columns the heading's underline marks, as [start, end) of each run of dashes.
std::vector<std::pair<std::size_t, std::size_t>> UnderlinedColumns(const std::string& underline)
{
    std::vector<std::pair<std::size_t, std::size_t>> columns;
    for (std::size_t start = underline.find('-'); start != std::string::npos;
         start = underline.find('-', columns.back().second)) {
        columns.emplace_back(start, std::min(underline.find(' ', start), underline.size()));
    }
    return columns;
}

TEST(HandicapListTest, EveryFigureStaysInItsColumnPastNinetyNine)
{
    PlayerRecords players(150);
    for (std::size_t i = 0; i < players.size(); ++i) {
        ClearPlayerRecord(players[i]);
        players[i].name = "PLAYER " + std::to_string(i + 1);
        players[i].group = static_cast<std::int16_t>(i + 1);
        players[i].courseHandicap = 18;
        players[i].gamesPlayed = 20;
    }
    TextPrinter printer;
    ASSERT_TRUE(PrintHandicapList(players, CourseRecord{}, printer, {2026, 12, 22}));

    std::vector<std::pair<std::size_t, std::size_t>> columns;
    int listed = 0;
    for (const std::string& line : printer.lines()) {
        if (line.find("--") != std::string::npos) {
            columns = UnderlinedColumns(line);
            continue;
        }
        if (line.find("PLAYER ") == std::string::npos || line.find(" NO ") != std::string::npos) {
            continue;
        }
        ++listed;
        ASSERT_EQ(columns.size(), 6U);
        // Number, group, name, index, course handicap, games: the name from the left of its column,
        // the figures to the right of theirs.
        EXPECT_EQ(line.find("PLAYER "), columns[2].first) << line;
        for (const std::size_t column : {0, 1, 3, 4, 5}) {
            // The figure ends where its underline does, and a blank still parts it from the column
            // before, however many digits it has.
            const std::size_t end = columns[column].second;
            const bool inColumn = line.size() >= end && line[end - 1] != ' ' &&
                                  (line.size() == end || line[end] == ' ') &&
                                  (column == 0 || line[columns[column - 1].second] == ' ');
            EXPECT_TRUE(inColumn) << "column " << column << ": " << line;
        }
    }
    EXPECT_EQ(listed, 150);
}

}  // namespace
}  // namespace quorvel
