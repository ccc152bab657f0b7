#include "core/competitions/hole_group_totals_report.h"

#include "core/competitions/hole_group_totals.h"
#include "core/competitions/report_writer.h"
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
std::string HoleFields(const Holes& holes)
{
    std::string text;
    text.reserve(3 * holes.size());
    for (const int value : holes) {
        AppendNumberField(text, value, 3);
    }
    return text;
}

void ShowGroup(ReportContext& context, ReportWriter& out, const GroupTotal& group)
{
    for (const int number : group.members) {
        const PlayerRecord& player = context.players[static_cast<std::size_t>(number - 1)];
        const int row = out.NextRow();
        out.SetCell(row, kPlayerColumn, NameField(player.name));
        out.SetCell(row, kGrossColumn, CellNumber(Rounded(player.grossScore)));
        out.SetCell(row, kHcColumn, CellNumber(player.courseHandicap));
        out.SetCell(row, kNetColumn, CellNumber(Rounded(player.netScore)));
    }
    const int row = out.NextRow();
    out.SetCell(row, kPlayerColumn, "SUMMARY GROUP " + SignedNumberText(group.group));
    if (context.gross()) {
        out.SetCell(row, kGrossColumn, CellNumber(group.total));
    } else {
        out.SetCell(row, kNetColumn, FormatNumberField(group.total, 3));
    }
    out.SetCell(row, kHcColumn, "  ");
    out.SkipRow();
}

void PrintGroup(ReportContext& context, PrintJob& job, const GroupTotal& group)
{
    const bool gross = context.gross();
    for (const int number : group.members) {
        const PlayerRecord& player = context.players[static_cast<std::size_t>(number - 1)];
        PrintLine line;
        line.Text(" " + NameField(player.name, 12))
            .Text(HoleFields(gross ? player.holeScore : player.netHoleScore))
            .Bold(true)
            .Text(" " + FormatNumberField(Rounded(player.grossScore), 3) + " ")
            .Bold(false)
            .Number(player.courseHandicap, 2)
            .Bold(true)
            .Text(" " + FormatNumberField(Rounded(player.netScore), 3))
            .Bold(false);
        job.PrintChecked(line, kGroupTotalsPageBreakAfter);
    }
    const std::string total = FormatNumberField(group.total, 3);
    PrintLine summary;
    summary.Bold(true)
        .Text(" " + FormatNumberField(group.group, 3) + " SUMMARY " + HoleFields(group.holes) + " " +
              (gross ? total + std::string(7, ' ') : std::string(7, ' ') + total))
        .Bold(false);
    job.PrintChecked(summary, kGroupTotalsPageBreakAfter);
    job.PrintChecked(PrintLine(), kGroupTotalsPageBreakAfter);
}

}  // namespace

Status HoleGroupTotalsReport(ReportContext& context)
{
    if (context.players.empty()) {
        return success();
    }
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
        out.job().SetHeadings(kLaterHeadings);
    }
    const auto groups =
        ScoreGroupTotals(context.players, bestBall ? GroupTotalMode::BestBall : GroupTotalMode::Standard,
                         context.selection.sortBasis);
    for (const auto& group : groups) {
        if (out.display()) {
            ShowGroup(context, out, group);
        } else {
            PrintGroup(context, out.job(), group);
        }
    }
    out.Close();
    return success();
}

}  // namespace quorvel
