#include "core/competitions/season_report.h"

#include <optional>

#include "core/competitions/player_text.h"
#include "core/competitions/season_ranking.h"
#include "core/reports/number_fields.h"
#include "core/reports/print_job.h"
#include "core/reports/program_title.h"

namespace quorvel {
namespace {

const std::vector<std::string> kHeadings = {
    "   GR  NT  NAME                                                  GRS   NET",
    "  --- ---  ----                                                 ----  ----",
};

constexpr int kFirstLineSlots = 13;  // slots 0..12 always go on the first line of figures

SeasonCompetition SeasonCompetitionOf(CompType type)
{
    switch (type) {
    case CompType::Callaway:
        return SeasonCompetition::Callaway;
    case CompType::QuotaPoints:
        return SeasonCompetition::QuotaPoints;
    case CompType::HiddenHole:
        return SeasonCompetition::HiddenHole;
    default:
        return SeasonCompetition::Standard;
    }
}

std::string Words(SeasonCompetition competition)
{
    switch (competition) {
    case SeasonCompetition::Standard:
        return " Standard Totals  Season ";
    case SeasonCompetition::Callaway:
        return " Callaway Totals  Season ";
    case SeasonCompetition::QuotaPoints:
        return " Quota Points Totals  Season ";
    case SeasonCompetition::HiddenHole:
        return " Hidden Hole Totals  Season ";
    }
    return "";
}

std::string Figures(const PlayerRecord& player, SeasonCompetition competition, SortBasis basis, int first, int last)
{
    std::string text;
    for (int slot = first; slot <= last; ++slot) {
        const int figure = SeasonRoundFigure(player, competition, basis, slot);
        if (figure > 0) {
            text += FormatNumberField(figure, 4);
        }
    }
    return text;
}

void PrintPlayer(PrintJob& job, const PlayerRecord& player, const SeasonEntry& entry, SeasonCompetition competition,
                 SortBasis basis, int roundListWrap)
{
    const bool gross = basis == SortBasis::Gross;
    PrintLine name;
    name.Bold(true).Text("  " + FormatNumberField(entry.position, gross ? 3 : 7)).At(12, PaddedName(player)).Bold(false);
    job.PrintChecked(name);

    PrintLine figures;
    figures.At(10, Figures(player, competition, basis, 0, kFirstLineSlots - 1));
    if (roundListWrap > 12) {
        job.PrintChecked(figures);
        figures = PrintLine();
        figures.At(10, Figures(player, competition, basis, kFirstLineSlots, kSeasonSlots - 1));
    } else if (roundListWrap == 12) {
        figures.Text(Figures(player, competition, basis, kFirstLineSlots, kSeasonSlots - 1));
    }
    const int grossFigure = gross ? entry.value : entry.other;
    const int netFigure = gross ? entry.other : entry.value;
    // Bold stays on after this line, as the next player's line starts in bold anyway.
    figures.Bold(true).Text(" ").At(64, FormatNumberField(grossFigure, 5) + FormatNumberField(netFigure, 6));
    job.PrintChecked(figures);
}

}  // namespace

Status SeasonReport(ReportContext& context)
{
    if (context.players.empty()) {
        return success();
    }
    const SeasonCompetition competition = SeasonCompetitionOf(context.selection.compType);
    const std::string words = Words(competition);
    std::optional<PrintJob> job;
    if (context.display()) {
        context.grid->SetCaption(std::string(context.gross() ? "Gross" : "Net") + " Sort - " + words);
    } else {
        job.emplace(*context.printer);
        if (!job->Begin()) {
            return success();
        }
        job->PrintTitleAndHeadings(TitleLine(words, context.today), kHeadings);
    }

    const SeasonRanking ranking = RankSeason(context.players, competition, context.selection.sortBasis);
    const bool gross = ranking.basis == SortBasis::Gross;
    int row = 0;
    for (const auto& entry : ranking.entries) {
        const PlayerRecord& player = context.players[static_cast<std::size_t>(entry.player - 1)];
        if (job) {
            PrintPlayer(*job, player, entry, competition, ranking.basis, context.settings.roundListWrap);
            continue;
        }
        DisplayGrid& grid = *context.grid;
        ++row;
        grid.SetCell(row, gross ? kGrossPosition : kNetPosition, std::to_string(entry.position));
        grid.SetCell(row, kPlayerColumn, " " + PaddedName(player));
        grid.SetCell(row, kGrossColumn, std::to_string(gross ? entry.value : entry.other));
        grid.SetCell(row, kNetColumn, std::to_string(gross ? entry.other : entry.value));
    }
    if (job) {
        job->End();
    }
    return success();
}

}  // namespace quorvel
