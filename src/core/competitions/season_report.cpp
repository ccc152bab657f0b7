#include "core/competitions/season_report.h"

#include <optional>

#include "core/common/look_ahead.h"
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

// The printed lines of the ranked players: the name line, then the figures of the stored rounds (on
// one line or two, as the settings' round list wrap says) with the season sums.
class SeasonLines {
public:
    SeasonLines(PrintJob& job, SeasonCompetition competition, SortBasis basis, int roundListWrap)
        : job_(job), competition_(competition), basis_(basis), roundListWrap_(roundListWrap)
    {
    }

    void Print(const PlayerRecord& player, const SeasonEntry& entry)
    {
        const bool gross = basis_ == SortBasis::Gross;
        PrintLine& name = line_.Clear();
        name.Bold(true).Text("  ").Number(entry.position, gross ? 3 : 7).FieldAt(12, player.name, kNameWidth);
        name.Bold(false);
        job_.PrintChecked(name);

        PrintLine& figures = line_.Clear();
        figures.At(10);
        AddFigures(figures, player, 0, kFirstLineSlots - 1);
        if (roundListWrap_ > 12) {
            job_.PrintChecked(figures);
            line_.Clear().At(10);
            AddFigures(figures, player, kFirstLineSlots, kSeasonSlots - 1);
        } else if (roundListWrap_ == 12) {
            AddFigures(figures, player, kFirstLineSlots, kSeasonSlots - 1);
        }
        const int grossFigure = gross ? entry.value : entry.other;
        const int netFigure = gross ? entry.other : entry.value;
        // Bold stays on after this line; the next player's line starts in bold anyway.
        figures.Bold(true).Text(" ").At(64).Number(grossFigure, 5).Number(netFigure, 6);
        job_.PrintChecked(figures);
    }

    // Asks for what Print reads of a record: the name and the round figures (see look_ahead.h).
    void FetchAhead(const PlayerRecord& player) const
    {
        WithSeasonFigures(player, competition_, basis_,
                          [&player](const auto& figures) { Prefetch(player.name, figures); });
    }

private:
    // The figures above 0 of slots first..last, side by side (a round without a figure leaves no gap).
    void AddFigures(PrintLine& line, const PlayerRecord& player, int first, int last) const
    {
        WithSeasonFigures(player, competition_, basis_, [&line, first, last](const auto& figures) {
            for (int slot = first; slot <= last; ++slot) {
                const int figure = WholeFigure(figures[static_cast<std::size_t>(slot)]);
                if (figure > 0) {
                    line.Number(figure, 4);
                }
            }
        });
    }

    PrintJob& job_;
    SeasonCompetition competition_;
    SortBasis basis_;
    int roundListWrap_;
    PrintLine line_;  // every printed line in turn, so its room is allocated once
};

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
        ScoreCallawayRounds(context.players, context.course);
        context.playersChanged = true;
    } else if (competition == SeasonCompetition::HiddenHole) {
        ScoreHiddenHoleRounds(context.players, context.course, context.settings);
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
    std::optional<SeasonLines> lines;
    if (!out.display()) {
        lines.emplace(out.job(), competition, ranking.basis, context.settings.roundListWrap);
    }
    const auto recordOf = [&context](const SeasonEntry& entry) -> const PlayerRecord& {
        return context.players[static_cast<std::size_t>(entry.player - 1)];
    };
    // In ranking order the records are all over memory: each is asked for some players ahead.
    const auto ahead = [&](const SeasonEntry& entry) {
        if (lines) {
            lines->FetchAhead(recordOf(entry));
        } else {
            Prefetch(recordOf(entry).name);
        }
    };
    VisitLookingAhead(ranking.entries, kRecordsAhead, ahead, [&](const SeasonEntry& entry) {
        const PlayerRecord& player = recordOf(entry);
        if (lines) {
            lines->Print(player, entry);
            return;
        }
        const int row = out.NextRow();
        out.SetCell(row, gross ? kGrossPosition : kNetPosition, CellNumber(entry.position));
        out.SetCell(row, kPlayerColumn, " " + NameField(player.name));
        out.SetCell(row, kGrossColumn, CellNumber(gross ? entry.value : entry.other));
        out.SetCell(row, kNetColumn, CellNumber(gross ? entry.other : entry.value));
    });
    out.Close();
    return success();
}

}  // namespace quorvel
