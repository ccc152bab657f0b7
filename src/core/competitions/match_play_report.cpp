#include "core/competitions/match_play_report.h"

#include <span>

#include "core/competitions/match_play.h"
#include "core/competitions/report_writer.h"
#include "core/reports/listing_lines.h"
#include "core/reports/listing_text.h"
#include "core/reports/number_fields.h"
#include "core/reports/program_title.h"

namespace quorvel {
namespace {

const std::vector<std::string> kHeadings = {
    "   GR  NT NAME                              GRS    NET",
    "  --- --- ----                              ---    ---",
};

// The printed lines of a block, its players numbered on from `before`. The whole field's lines are
// formatted on several threads, so the formatting only reads the entries; a group's few are printed
// as they are formatted, in `line`, which keeps its room from one group to the next.
void PrintBlock(PrintJob& job, const MatchPlayBlock& block, int before, bool gross, PrintLine& line)
{
    const std::span<const MatchPlayEntry> entries(block.ranking);
    const auto format = [&](const MatchPlayEntry& entry, PrintLine& into) {
        const int position = before + static_cast<int>(&entry - entries.data()) + 1;
        into.At(3)
            .Number(position, gross ? 3 : 7)
            .FieldAt(11, entry.name, kNameWidth)
            .At(gross ? 45 : 52)
            .Number(entry.points, 3);
    };
    if (block.group != 0) {
        for (const MatchPlayEntry& entry : entries) {
            format(entry, line.Clear());
            job.PrintChecked(line);
        }
        return;
    }
    PrintListingLines(job, entries,
                      [&](const MatchPlayEntry& entry, ListingLines& lines) { format(entry, lines.Add()); });
}

}  // namespace

Status MatchPlayReport(ReportContext& context)
{
    if (context.players.empty()) {
        context.beeped = true;
        return success();
    }
    if (auto output = CheckOutput(context); !output) {
        return output;
    }
    const bool withinGroups = context.selection.groupMethod == GroupMethod::WithinGroups;
    const bool gross = context.gross();
    const std::string groupingWord = withinGroups ? " In Group " : " Individual ";

    // Opened before the scoring, so that a cancelled printer choice changes no points.
    ReportWriter out(context);
    if (!out.Open(std::string(SortBasisCaption(context.selection.sortBasis)) + " Match Play " + groupingWord,
                  TitleLine(" MATCH PLAY " + groupingWord, context.today), kHeadings)) {
        return success();
    }
    const auto blocks = ScoreMatchPlay(context.players, context.selection.sortBasis, withinGroups);
    context.playersChanged = true;

    // Positions run on from one group to the next.
    int position = 0;
    PrintLine line;  // a group's lines are written into this one, which keeps its room
    for (const auto& block : blocks) {
        if (out.display()) {
            for (const MatchPlayEntry& entry : block.ranking) {
                ++position;
                const int row = out.NextRow();
                out.SetCell(row, gross ? kGrossPosition : kNetPosition, CellNumber(position));
                out.SetCellJoined(row, kPlayerColumn, {" ", entry.name, NamePadding(entry.name)});
                out.SetCell(row, gross ? kGrossColumn : kNetColumn, CellNumber(entry.points));
            }
        } else {
            PrintBlock(out.job(), block, position, gross, line);
            position += static_cast<int>(block.ranking.size());
        }
        if (withinGroups) {
            out.Space();
        }
    }
    out.Close();
    return success();
}

}  // namespace quorvel
