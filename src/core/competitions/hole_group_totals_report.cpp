/*
 * Lists the ranked group totals hole by hole, on screen or on paper, with every member of a group
 * above its summary. The groups are scored once, and both outputs then read the same result,
 * looking members up by record number. On screen the groups are written in turn through a running
 * row; on paper each group's lines are formatted on their own, possibly on several threads. Output
 * is checked and opened before scoring, so a report that cannot be put out costs no pass over the
 * records.
 */
#include "core/competitions/hole_group_totals_report.h"

#include <span>

#include "core/common/look_ahead.h"
#include "core/competitions/hole_group_totals.h"
#include "core/competitions/report_writer.h"
#include "core/reports/listing_lines.h"
#include "core/reports/listing_text.h"
#include "core/reports/number_fields.h"
#include "core/reports/program_title.h"
#include "core/reports/signed_number.h"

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
void AddHoleFields(PrintLine& line, const Holes& holes)
{
    for (const int value : holes) {
        // Adds 54 characters in all, which puts the gross score in the same column for members and
        // summary.
        line.Number(value, 3);
    }
}

// Asks for what the lines of a group read of its members' records (see look_ahead.h).
void FetchMembersAhead(const ReportContext& context, const GroupTotals& groups, const GroupTotal& group)
{
    // Changes nothing that is shown: leaving it out would only make the listing wait longer for
    // memory.
    for (const int number : groups.Members(group)) {
        const PlayerRecord& player = context.players[static_cast<std::size_t>(number - 1)];
        Prefetch(player.name, player.holeScore, player.grossScore, player.netHoleScore, player.netScore);
    }
}

void ShowGroup(ReportContext& context, ReportWriter& out, const GroupTotals& groups, const GroupTotal& group)
{
    for (const int number : groups.Members(group)) {
        const PlayerRecord& player = context.players[static_cast<std::size_t>(number - 1)];
        // The writer keeps the row count, so the groups must be shown one after another in ranked
        // order.
        const int row = out.NextRow();
        out.SetCellJoined(row, kPlayerColumn, {player.name, NamePadding(player.name)});
        out.SetCell(row, kGrossColumn, CellNumber(Rounded(player.grossScore)));
        out.SetCell(row, kHcColumn, CellNumber(player.courseHandicap));
        out.SetCell(row, kNetColumn, CellNumber(Rounded(player.netScore)));
    }
    const int row = out.NextRow();
    out.SetCellJoined(row, kPlayerColumn, {"SUMMARY GROUP ", SignedNumberText(group.group)});
    // The summary fills only the column the ranking is based on, and blanks stand where a member
    // has his handicap.
    if (context.gross()) {
        out.SetCell(row, kGrossColumn, CellNumber(group.total));
    } else {
        out.SetCell(row, kNetColumn, FormatNumberField(group.total, 3));
    }
    out.SetCell(row, kHcColumn, "  ");
    // Leaves a row free between this summary and the next group's first member.
    out.SkipRow();
}

// A group's lines: its members, its summary and an empty line. Runs on the formatting threads, so it
// only reads the records.
void PrintGroup(const ReportContext& context, const GroupTotals& groups, const GroupTotal& group,
                ListingLines& lines)
{
    const bool gross = context.gross();
    for (const int number : groups.Members(group)) {
        const PlayerRecord& player = context.players[static_cast<std::size_t>(number - 1)];
        // Each line is finished before the next one is added, so no reference to an earlier line
        // is used after the list has grown.
        PrintLine& line = lines.Add();
        line.Text(" ").FieldAt(0, player.name, 12);
        // The holes shown are the ones of the chosen basis, while both the gross and the net score
        // follow on every member's line.
        AddHoleFields(line, gross ? player.holeScore : player.netHoleScore);
        line.Bold(true)
            .Text(" ")
            .Number(Rounded(player.grossScore), 3)
            .Text(" ")
            .Bold(false)
            .Number(player.courseHandicap, 2)
            .Bold(true)
            .Text(" ")
            .Number(Rounded(player.netScore), 3)
            .Bold(false);
    }
    // As wide as " HC NET" and as "GRS HC ": the total is printed before these blanks for gross
    // and after them for net, which puts it under its own heading.
    constexpr std::string_view kBlanks = "       ";
    PrintLine& line = lines.Add();
    line.Bold(true).Text(" ").Number(group.group, 3).Text(" SUMMARY ");
    AddHoleFields(line, group.holes);
    line.Text(" ");
    if (gross) {
        line.Number(group.total, 3).Text(kBlanks);
    } else {
        line.Text(kBlanks).Number(group.total, 3);
    }
    line.Bold(false);
    // A line with nothing in it separates the groups; it belongs to this group's lines, so it
    // stays in place whichever thread formats them.
    lines.Add();
}

}  // namespace

Status HoleGroupTotalsReport(ReportContext& context)
{
    // Tested before the output is, so an empty field succeeds even where the output check would
    // fail.
    if (context.players.empty()) {
        return success();
    }
    // A failed check is passed on to the caller, unlike an Open below that returns false, which
    // ends the report as a success.
    if (auto output = CheckOutput(context); !output) {
        return output;
    }
    const bool bestBall = context.selection.compType == CompType::BestBall;
    const std::string words = std::string(bestBall ? " Best Ball " : " Standard ") + " Group Total ";
    ReportWriter out(context);
    if (!out.Open(std::string(SortBasisCaption(context.selection.sortBasis)) + " Sort -" + words,
                  TitleLine(words, context.today, {.leadingBlanks = 1, .blanksBeforeDate = 5}),
                  kFirstHeadings)) {
        return success();
    }
    if (!out.display()) {
        // Only the printer has later pages. The call follows Open, which was given the first
        // page's headings.
        out.job().SetHeadings(kLaterHeadings);
    }
    // Holds both the ranked groups and the one member list they index into, so it has to outlive
    // the listing below; the callbacks refer to it and copy nothing.
    const auto groups =
        ScoreGroupTotals(context.players, bestBall ? GroupTotalMode::BestBall : GroupTotalMode::Standard,
                         context.selection.sortBasis);
    if (out.display()) {
        // A group's members are all over memory: the next group's are asked for while one is listed.
        VisitLookingAhead(
            groups.ranked, 1, [&](const GroupTotal& group) { FetchMembersAhead(context, groups, group); },
            [&](const GroupTotal& group) { ShowGroup(context, out, groups, group); });
    } else {
        // The callback shares the context and the groups with the other formatting threads and
        // changes only the lines it is handed. Anything it wrote elsewhere would be a data race.
        PrintListingLines(
            out.job(), std::span<const GroupTotal>(groups.ranked),
            [&](const GroupTotal& group, ListingLines& lines) { PrintGroup(context, groups, group, lines); },
            kGroupTotalsPageBreakAfter);
    }
    // Reached by both kinds of output once every group has been handed over.
    out.Close();
    return success();
}

}  // namespace quorvel
