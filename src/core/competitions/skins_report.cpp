#include "core/competitions/skins_report.h"

#include "core/competitions/player_text.h"
#include "core/competitions/skins.h"
#include "core/reports/number_fields.h"
#include "core/reports/print_job.h"
#include "core/reports/program_title.h"

namespace quorvel {
namespace {

const std::vector<std::string> kHeadings = {
    "  HOLE  NAME                                 GRS    NET",
    "  ----  ----                                 ---    ---",
};

void Display(ReportContext& context, const std::vector<SkinsBlock>& blocks, bool withinGroups)
{
    DisplayGrid& grid = *context.grid;
    const bool gross = context.gross();
    grid.SetCaption(std::string(gross ? "Gross" : "Net") + " Skins Competition " +
                    (withinGroups ? " In Group" : " Individual"));
    grid.SetCell(0, kGrossPosition, "Hl");
    grid.SetCell(0, kNetPosition, "Hl");
    int row = 0;
    for (const auto& block : blocks) {
        for (std::size_t h = 0; h < kHoles; ++h) {
            if (block.skin[h] <= 0) {
                continue;
            }
            const PlayerRecord& winner = context.players[static_cast<std::size_t>(block.winner[h] - 1)];
            ++row;
            grid.SetCell(row, gross ? kGrossPosition : kNetPosition, std::to_string(h + 1));
            grid.SetCell(row, kPlayerColumn, " " + winner.name);
            grid.SetCell(row, gross ? kGrossColumn : kNetColumn, std::to_string(block.skin[h]));
        }
        if (withinGroups) {
            ++row;
        }
    }
}

void Print(ReportContext& context, const std::vector<SkinsBlock>& blocks, bool withinGroups)
{
    PrintJob job(*context.printer);
    if (!job.Begin()) {
        return;
    }
    const std::string title =
        TitleLine(std::string(" SKINS") + (withinGroups ? " In Group" : " Individual"), context.today);
    for (const auto& block : blocks) {
        job.PrintTitleAndHeadings(title, kHeadings);
        for (std::size_t h = 0; h < kHoles; ++h) {
            if (block.skin[h] <= 0) {
                continue;
            }
            const PlayerRecord& winner = context.players[static_cast<std::size_t>(block.winner[h] - 1)];
            PrintLine line;
            line.At(2, FormatNumberField(static_cast<long>(h + 1), 4))
                .At(9, PaddedName(winner))
                .At(context.gross() ? 45 : 52, FormatNumberField(block.skin[h], 3));
            // A field of one block never fills a page; the groups of a large field run on to the next
            // page with the headings again.
            if (withinGroups) {
                job.PrintChecked(line);
            } else {
                job.Print(line);
            }
        }
        if (withinGroups) {
            job.PrintEmptyLine();
            job.PageCheck();
        }
    }
    job.End();
}

}  // namespace

Status SkinsReport(ReportContext& context)
{
    if (context.players.empty()) {
        context.beeped = true;
        return success();
    }
    const bool withinGroups = context.selection.groupMethod == GroupMethod::WithinGroups;
    const auto blocks = ScoreSkins(context.players, context.selection.sortBasis, withinGroups);
    if (context.display()) {
        Display(context, blocks, withinGroups);
    } else {
        Print(context, blocks, withinGroups);
    }
    return success();
}

}  // namespace quorvel
