#include "core/competitions/skins_report.h"

#include "core/competitions/report_writer.h"
#include "core/competitions/skins.h"
#include "core/reports/listing_text.h"
#include "core/reports/number_fields.h"
#include "core/reports/program_title.h"

namespace quorvel {
namespace {

const std::vector<std::string> kHeadings = {
    "  HOLE  NAME                                 GRS    NET",
    "  ----  ----                                 ---    ---",
};

void ShowBlock(ReportContext& context, ReportWriter& out, const SkinsBlock& block)
{
    const bool gross = context.gross();
    for (std::size_t h = 0; h < kHoles; ++h) {
        if (block.skin[h] <= 0) {
            continue;
        }
        const PlayerRecord& winner = context.players[static_cast<std::size_t>(block.winner[h] - 1)];
        const int row = out.NextRow();
        out.SetCell(row, gross ? kGrossPosition : kNetPosition, CellNumber(static_cast<long>(h + 1)));
        out.SetCell(row, kPlayerColumn, " " + std::string(winner.name));
        out.SetCell(row, gross ? kGrossColumn : kNetColumn, CellNumber(block.skin[h]));
    }
}

void PrintBlock(ReportContext& context, PrintJob& job, const SkinsBlock& block, bool withinGroups)
{
    for (std::size_t h = 0; h < kHoles; ++h) {
        if (block.skin[h] <= 0) {
            continue;
        }
        const PlayerRecord& winner = context.players[static_cast<std::size_t>(block.winner[h] - 1)];
        PrintLine line;
        line.At(2, FormatNumberField(static_cast<long>(h + 1), 4))
            .At(9, NameField(winner.name))
            .At(context.gross() ? 45 : 52, FormatNumberField(block.skin[h], 3));
        // One block never fills a page. The groups of a large field run on to the next page, the block
        // that crosses the page end with its headings again; the check comes before the line, so a page
        // is only started for a line to print.
        if (withinGroups) {
            job.PageCheck();
        }
        job.Print(line);
    }
}

}  // namespace

Status SkinsReport(ReportContext& context)
{
    if (context.players.empty()) {
        context.beeped = true;
        return success();
    }
    if (auto output = CheckOutput(context); !output) {
        return output;
    }
    const bool withinGroups = context.selection.groupMethod == GroupMethod::WithinGroups;
    const std::string caption = std::string(SortBasisCaption(context.selection.sortBasis)) +
                                " Skins Competition " + (withinGroups ? " In Group" : " Individual");
    const std::string title =
        TitleLine(std::string(" SKINS") + (withinGroups ? " In Group" : " Individual"), context.today);
    const auto blocks = ScoreSkins(context.players, context.selection.sortBasis, withinGroups);

    ReportWriter out(context);
    if (!out.Start(caption)) {
        return success();
    }
    if (out.display()) {
        context.grid->SetCell(0, kGrossPosition, "Hl");
        context.grid->SetCell(0, kNetPosition, "Hl");
    }
    for (const auto& block : blocks) {
        if (out.display()) {
            ShowBlock(context, out, block);
        } else {
            if (withinGroups && context.printer->Position() > kPageBreakAfter) {
                // The block brings its own title and headings to the new page.
                context.printer->NewPage();
                context.printer->SetPosition(kPageTop);
            }
            // Every block starts with the title line and the headings.
            out.job().PrintTitleAndHeadings(title, kHeadings);
            PrintBlock(context, out.job(), block, withinGroups);
        }
        if (withinGroups) {
            out.Space();
        }
    }
    out.Close();
    return success();
}

}  // namespace quorvel
