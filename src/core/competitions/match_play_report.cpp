#include "core/competitions/match_play_report.h"

#include "core/competitions/match_play.h"
#include "core/competitions/report_writer.h"
#include "core/reports/listing_text.h"
#include "core/reports/number_fields.h"
#include "core/reports/program_title.h"

namespace quorvel {
namespace {

const std::vector<std::string> kHeadings = {
    "   GR  NT NAME                              GRS    NET",
    "  --- --- ----                              ---    ---",
};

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
    PrintLine line;  // every printed line is written into this one, which keeps its room
    for (const auto& block : blocks) {
        for (const MatchPlayEntry& entry : block.ranking) {
            ++position;
            if (out.display()) {
                const int row = out.NextRow();
                out.SetCell(row, gross ? kGrossPosition : kNetPosition, CellNumber(position));
                out.SetCell(row, kPlayerColumn, " " + NameField(entry.name));
                out.SetCell(row, gross ? kGrossColumn : kNetColumn, CellNumber(entry.points));
            } else {
                line.Clear()
                    .At(3)
                    .Number(position, gross ? 3 : 7)
                    .FieldAt(11, entry.name, kNameWidth)
                    .At(gross ? 45 : 52)
                    .Number(entry.points, 3);
                out.job().PrintChecked(line);
            }
        }
        if (withinGroups) {
            out.Space();
        }
    }
    out.Close();
    return success();
}

}  // namespace quorvel
