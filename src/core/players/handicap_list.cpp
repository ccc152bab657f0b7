/*
 * Builds the handicap list twice from the same records: as a display grid and as printed lines.
 * Both walk the players in record order and number them from 1, so the number shown is the
 * player's position in `players`. The index goes through the local IndexText in both, which keeps
 * screen and paper alike.
 */
#include "core/players/handicap_list.h"

#include <fmt/format.h>

#include "core/common/box_text.h"
#include "core/reports/listing_text.h"
#include "core/reports/print_job.h"
#include "core/reports/program_title.h"

namespace quorvel {
namespace {

// The index with its decimal always shown: a scratch player's 0.0 is a figure, not a blank.
std::string IndexText(float index)
{
    // One decimal is forced, so 8 gives "8.0". The function sits in the unnamed namespace because
    // roster.h declares another IndexText with the same signature, which gives "8"; including that
    // header here would make the calls ambiguous.
    return fmt::format("{:.1f}", index);
}

}  // namespace

DisplayGrid HandicapListGrid(const PlayerRecords& players, const CourseRecord& course)
{
    DisplayGrid grid(static_cast<int>(players.size()));
    const std::string courseName(TrimBlanks(course.courseName));
    grid.SetCaption(courseName.empty() ? "Handicap List" : "Handicap List  " + courseName);
    for (int column = 0; column < kGridColumns; ++column) {
        grid.SetCell(0, column, kHandicapListHeadings[static_cast<std::size_t>(column)]);
    }
    for (std::size_t i = 0; i < players.size(); ++i) {
        const PlayerRecord& player = players[i];
        // Row 0 holds the headings, so the player at index 0 goes to row 1, and the row number
        // doubles as his player number.
        const int row = static_cast<int>(i) + 1;
        grid.SetCell(row, 0, CellNumber(row));
        grid.SetCell(row, 1, CellNumber(player.group));
        grid.SetCell(row, 2, " " + NameField(player.name));
        grid.SetCell(row, 3, IndexText(player.handicapIndex));
        grid.SetCell(row, 4, CellNumber(player.courseHandicap));
        grid.SetCell(row, 5, CellNumber(player.gamesPlayed));
    }
    return grid;
}

bool PrintHandicapList(const PlayerRecords& players, const CourseRecord& course, Printer& printer,
                       const CalendarDate& today)
{
    PrintJob job(printer);
    if (!job.Begin()) {
        return false;
    }
    const std::string courseName(TrimBlanks(course.courseName));
    job.PrintTitleAndHeadings(TitleLine(" HANDICAP LIST  " + courseName, today),
                              {"  NO  GR  PLAYER                        INDEX  HCAP  GAMES",
                               "  --  --  ---------------------------  -----  ----  -----"});
    // The number and the group end under their headings; from 100 on they take the blanks before them.
    for (std::size_t i = 0; i < players.size(); ++i) {
        const PlayerRecord& player = players[i];
        // The widths follow the dashes of the second heading line: 4 and 4 for number and group,
        // the name, then 5, 4 and 5, with two blanks between. A changed width here needs the same
        // change in both heading lines.
        job.PrintChecked(PrintLine(fmt::format("{:>4}{:>4}  {}  {:>5}  {:>4}  {:>5}", i + 1, player.group,
                                               NameField(player.name), IndexText(player.handicapIndex),
                                               player.courseHandicap, player.gamesPlayed)));
    }
    job.End();
    return true;
}

}  // namespace quorvel
