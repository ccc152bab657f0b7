/*
 * Writes the hole-by-hole group totals either into the display grid or to a print job, one group
 * after another in the order the scoring returns them. Each group gives a line for each member and
 * then a summary with the group's own total. The report function sets up the caption or the job
 * first, then scores, and hands each group to the routine for the chosen output. Whether the
 * optional job exists is what decides between the two from then on.
 */
#include "core/competitions/group_totals_report.h"

#include <optional>

#include "core/common/rounding.h"
#include "core/competitions/group_totals.h"
#include "core/competitions/player_text.h"
#include "core/reports/number_fields.h"
#include "core/reports/print_job.h"
#include "core/reports/program_title.h"

namespace quorvel {
namespace {

// The first page's headings; later pages move NAME two columns to the right.
const std::vector<std::string> kFirstHeadings = {
    " NAME                                                               GRS HC NET",
    " ----                                                               --- -- ---",
};
const std::vector<std::string> kLaterHeadings = {
    "   NAME                                                             GRS HC NET",
    "   ----                                                             --- -- ---",
};

// The 18 hole values, three characters each (a hole without a score shows blanks).
template <class Holes>
std::string HoleFields(const Holes& holes)
{
    // Eighteen fields of three characters make 54, which the printed columns after them count on.
    std::string text;
    for (const int value : holes) {
        text += FormatNumberField(value, 3);
    }
    return text;
}

void DisplayGroup(ReportContext& context, const GroupTotal& group, int& row)
{
    DisplayGrid& grid = *context.grid;
    for (const int number : group.members) {
        const PlayerRecord& player = context.players[static_cast<std::size_t>(number - 1)];
        // Stepped before each write, so the first line lands in row 1. The caller's counter is
        // shared by all groups: with two members the first group fills rows 1 and 2, its summary
        // row 3, row 4 stays empty and the next group starts in row 5.
        ++row;
        grid.SetCell(row, kPlayerColumn, PaddedName(player));
        grid.SetCell(row, kGrossColumn, std::to_string(RoundHalfEven(player.grossScore)));
        grid.SetCell(row, kHcColumn, std::to_string(player.courseHandicap));
        grid.SetCell(row, kNetColumn, std::to_string(RoundHalfEven(player.netScore)));
    }
    ++row;
    grid.SetCell(row, kPlayerColumn, "SUMMARY GROUP " + SignedNumberText(group.group));
    // The total goes under the column it was added up from; the other score column is left unset
    // in this row.
    if (context.gross()) {
        grid.SetCell(row, kGrossColumn, std::to_string(group.total));
    } else {
        grid.SetCell(row, kNetColumn, FormatNumberField(group.total, 3));
    }
    grid.SetCell(row, kHcColumn, "  ");
    ++row;
}

void PrintGroup(ReportContext& context, PrintJob& job, const GroupTotal& group)
{
    const bool gross = context.gross();
    for (const int number : group.members) {
        const PlayerRecord& player = context.players[static_cast<std::size_t>(number - 1)];
        PrintLine line;
        // Only the hole values follow the gross or net choice; the gross score, handicap and net
        // score are printed either way.
        line.Text(" " + PaddedName(player, 12))
            .Text(HoleFields(gross ? player.holeScore : player.netHoleScore))
            .Bold(true)
            .Text(" " + FormatNumberField(RoundHalfEven(player.grossScore), 3) + " ")
            .Bold(false)
            .Text(FormatNumberField(player.courseHandicap, 2))
            .Bold(true)
            .Text(" " + FormatNumberField(RoundHalfEven(player.netScore), 3))
            .Bold(false);
        job.PrintChecked(line, kGroupTotalsPageBreakAfter);
    }
    const std::string total = FormatNumberField(group.total, 3);
    PrintLine summary;
    // The seven blanks stand for " HC NET" after a gross total, or for "GRS HC " before a net one,
    // so the total lines up with the members' figures. The number and " SUMMARY " take 13
    // characters, as the leading blank and 12-character name do above.
    summary.Bold(true)
        .Text(" " + FormatNumberField(group.group, 3) + " SUMMARY " + HoleFields(group.holes) + " " +
              (gross ? total + std::string(7, ' ') : std::string(7, ' ') + total))
        .Bold(false);
    job.PrintChecked(summary, kGroupTotalsPageBreakAfter);
    job.PrintEmptyLine();
    job.PageCheck(kGroupTotalsPageBreakAfter);
}

}  // namespace

Status GroupTotalsReport(ReportContext& context)
{
    // Leaves before the grid or the printer is touched, so an empty field changes no caption and
    // starts no job.
    if (context.players.empty()) {
        return success();
    }
    const bool bestBall = context.selection.compType == CompType::BestBall;
    const std::string words = std::string(bestBall ? " Best Ball " : " Standard ") + " Group Total ";
    std::optional<PrintJob> job;
    if (context.display()) {
        context.grid->SetCaption(std::string(context.gross() ? "Gross" : "Net") + " Sort -" + words);
    } else {
        job.emplace(*context.printer);
        // A job that does not begin ends the report as a success, with nothing scored or printed.
        if (!job->Begin()) {
            return success();
        }
        job->PrintTitleAndHeadings(TitleLine(words, context.today, {.leadingBlanks = 1, .blanksBeforeDate = 5}),
                                   kFirstHeadings);
        // Set only after the first page's headings are out, so that they apply from the next page
        // on.
        job->SetHeadings(kLaterHeadings);
    }
    // Any competition type other than Best Ball is added up the Standard way.
    const auto groups = ScoreGroupTotals(context.players,
                                         bestBall ? GroupTotalMode::BestBall : GroupTotalMode::Standard,
                                         context.selection.sortBasis);
    int row = 0;
    for (const auto& group : groups) {
        if (job) {
            PrintGroup(context, *job, group);
        } else {
            DisplayGroup(context, group, row);
        }
    }
    if (job) {
        job->End();
    }
    return success();
}

}  // namespace quorvel
