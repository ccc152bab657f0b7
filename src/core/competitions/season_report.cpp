#include "core/competitions/season_report.h"

#include "core/competitions/callaway.h"
#include "core/competitions/hidden_hole_competition.h"
#include "core/competitions/report_writer.h"
#include "core/competitions/season_ranking.h"
#include "core/reports/listing_text.h"
#include "core/reports/number_fields.h"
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
        case CompType::Standard:
        case CompType::Skins:
        case CompType::BestBall:
        case CompType::MatchPlay:
            break;  // Skins and Best Ball have season reports of their own, Match Play none
    }
    return SeasonCompetition::Standard;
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

// The figures above 0 of slots first..last, side by side (a round without a figure leaves no gap).
std::string Figures(const PlayerRecord& player, SeasonCompetition competition, SortBasis basis, int first,
                    int last)
{
    std::string text;
    for (int slot = first; slot <= last; ++slot) {
        const int figure = SeasonRoundFigure(player, competition, basis, slot);
        if (figure > 0) {
            AppendNumberField(text, figure, 4);
        }
    }
    return text;
}

void PrintPlayer(PrintJob& job, const PlayerRecord& player, const SeasonEntry& entry,
                 SeasonCompetition competition, SortBasis basis, int roundListWrap)
{
    const bool gross = basis == SortBasis::Gross;
    PrintLine name;
    name.Bold(true)
        .Text("  " + FormatNumberField(entry.position, gross ? 3 : 7))
        .At(12, NameField(player.name));
    name.Bold(false);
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
    // Bold stays on after this line; the next player's line starts in bold anyway.
    figures.Bold(true).Text(" ").At(64, FormatNumberField(grossFigure, 5) + FormatNumberField(netFigure, 6));
    job.PrintChecked(figures);
}

}  // namespace

Status SeasonReport(ReportContext& context)
{
    if (context.players.empty()) {
        return success();
    }
    if (auto output = CheckOutput(context); !output) {
        return output;
    }
    const SeasonCompetition competition = SeasonCompetitionOf(context.selection.compType);
    // The round's Callaway and hidden-hole figures are brought up to date for a later season update.
    if (competition == SeasonCompetition::Callaway) {
        ComputeCallaway(context.players, context.course);
        context.playersChanged = true;
    } else if (competition == SeasonCompetition::HiddenHole) {
        ComputeHiddenHole(context.players, context.course, context.settings);
        context.playersChanged = true;
    }

    const std::string words = Words(competition);
    ReportWriter out(context);
    if (!out.Open(std::string(SortBasisCaption(context.selection.sortBasis)) + " Sort - " + words,
                  TitleLine(words, context.today), kHeadings)) {
        return success();
    }
    const SeasonRanking ranking = RankSeason(context.players, competition, context.selection.sortBasis);
    const bool gross = ranking.basis == SortBasis::Gross;
    for (const auto& entry : ranking.entries) {
        const PlayerRecord& player = context.players[static_cast<std::size_t>(entry.player - 1)];
        if (!out.display()) {
            PrintPlayer(out.job(), player, entry, competition, ranking.basis, context.settings.roundListWrap);
            continue;
        }
        const int row = out.NextRow();
        out.SetCell(row, gross ? kGrossPosition : kNetPosition, CellNumber(entry.position));
        out.SetCell(row, kPlayerColumn, " " + NameField(player.name));
        out.SetCell(row, kGrossColumn, CellNumber(gross ? entry.value : entry.other));
        out.SetCell(row, kNetColumn, CellNumber(gross ? entry.other : entry.value));
    }
    out.Close();
    return success();
}

}  // namespace quorvel
