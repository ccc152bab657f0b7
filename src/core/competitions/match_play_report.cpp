#include "core/competitions/match_play_report.h"

#include <optional>

#include "core/competitions/match_play.h"
#include "core/competitions/player_text.h"
#include "core/reports/number_fields.h"
#include "core/reports/print_job.h"
#include "core/reports/program_title.h"

namespace quorvel {
namespace {

const std::vector<std::string> kHeadings = {
    "   GR  NT NAME                              GRS    NET",
    "  --- --- ----                              ---    ---",
};

void Display(ReportContext& context, const std::vector<MatchPlayBlock>& blocks, const std::string& groupingWord)
{
    DisplayGrid& grid = *context.grid;
    const bool gross = context.gross();
    grid.SetCaption(std::string(gross ? "Gross" : "Net") + " Match Play " + groupingWord);
    int row = 0;
    int position = 0;
    for (const auto& block : blocks) {
        for (const auto& entry : block.ranking) {
            ++row;
            ++position;
            grid.SetCell(row, gross ? kGrossPosition : kNetPosition, std::to_string(position));
            grid.SetCell(row, kPlayerColumn, " " + PaddedName(context.players[static_cast<std::size_t>(entry.player - 1)]));
            grid.SetCell(row, gross ? kGrossColumn : kNetColumn, std::to_string(entry.points));
        }
        if (block.group > 0) {
            ++row;
        }
    }
}

void Print(ReportContext& context, PrintJob& job, const std::vector<MatchPlayBlock>& blocks,
           const std::string& groupingWord)
{
    const bool gross = context.gross();
    job.PrintTitleAndHeadings(TitleLine(" MATCH PLAY " + groupingWord, context.today), kHeadings);
    int position = 0;
    for (const auto& block : blocks) {
        for (const auto& entry : block.ranking) {
            ++position;
            PrintLine line;
            line.At(3, FormatNumberField(position, gross ? 3 : 7))
                .At(11, PaddedName(context.players[static_cast<std::size_t>(entry.player - 1)]))
                .At(gross ? 45 : 52, FormatNumberField(entry.points, 3));
            job.PrintChecked(line);
        }
        if (block.group > 0) {
            job.PrintEmptyLine();
        }
    }
    job.End();
}

}  // namespace

Status MatchPlayReport(ReportContext& context)
{
    if (context.players.empty()) {
        context.beeped = true;
        return success();
    }
    // A print run that is cancelled at the printer or font choice changes no points.
    std::optional<PrintJob> job;
    if (!context.display()) {
        job.emplace(*context.printer);
        if (!job->Begin()) {
            return success();
        }
    }
    const bool withinGroups = context.selection.groupMethod == GroupMethod::WithinGroups;
    const auto blocks = ScoreMatchPlay(context.players, context.selection.sortBasis, withinGroups);
    context.playersChanged = true;
    const std::string groupingWord = withinGroups ? " In Group " : " Individual ";
    if (context.display()) {
        Display(context, blocks, groupingWord);
    } else {
        Print(context, *job, blocks, groupingWord);
    }
    return success();
}

}  // namespace quorvel
