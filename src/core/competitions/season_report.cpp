#include "core/competitions/season_report.h"

#include <span>

#include "core/common/look_ahead.h"
#include "core/competitions/callaway.h"
#include "core/competitions/hidden_hole_competition.h"
#include "core/competitions/report_writer.h"
#include "core/competitions/season_ranking.h"
#include "core/reports/listing_lines.h"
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
// one line or two, as the settings' round list wrap says) with the season sums. Makes lines without
// changing anything, so several threads make theirs at once.
class SeasonLines {
public:
    SeasonLines(SeasonCompetition competition, SortBasis basis, int roundListWrap)
        : competition_(competition), basis_(basis), roundListWrap_(roundListWrap)
    {
    }

    void Make(const PlayerRecord& player, const SeasonEntry& entry, ListingLines& lines) const
    {
        const bool gross = basis_ == SortBasis::Gross;
        PrintLine& name = lines.Add();
        name.Bold(true).Text("  ").Number(entry.position, gross ? 3 : 7).FieldAt(12, player.name, kNameWidth);
        name.Bold(false);

        PrintLine* figures = &lines.Add();
        figures->At(10);
        AddFigures(*figures, player, 0, kFirstLineSlots - 1);
        if (roundListWrap_ > 12) {
            figures = &lines.Add();
            figures->At(10);
            AddFigures(*figures, player, kFirstLineSlots, kSeasonSlots - 1);
        } else if (roundListWrap_ == 12) {
            AddFigures(*figures, player, kFirstLineSlots, kSeasonSlots - 1);
        }
        const int grossFigure = gross ? entry.value : entry.other;
        const int netFigure = gross ? entry.other : entry.value;
        // Bold stays on after this line; the next player's line starts in bold anyway.
        figures->Bold(true).Text(" ").At(64).Number(grossFigure, 5).Number(netFigure, 6);
    }

    // Asks for what Make reads of a record: the name and the round figures (see look_ahead.h).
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

    SeasonCompetition competition_;
    SortBasis basis_;
    int roundListWrap_;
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
    const auto recordOf = [&context](const SeasonEntry& entry) -> const PlayerRecord& {
        return context.players[static_cast<std::size_t>(entry.player - 1)];
    };
    // In ranking order the records are all over memory: each is asked for some players ahead.
    if (out.display()) {
        const bool gross = ranking.basis == SortBasis::Gross;
        VisitLookingAhead(
            ranking.entries, kRecordsAhead, [&](const SeasonEntry& entry) { Prefetch(recordOf(entry).name); },
            [&](const SeasonEntry& entry) {
                const int row = out.NextRow();
                out.SetCell(row, gross ? kGrossPosition : kNetPosition, CellNumber(entry.position));
                out.SetCell(row, kPlayerColumn, " " + NameField(recordOf(entry).name));
                out.SetCell(row, kGrossColumn, CellNumber(gross ? entry.value : entry.other));
                out.SetCell(row, kNetColumn, CellNumber(gross ? entry.other : entry.value));
            });
    } else {
        // Laid out on several threads in a large league (see listing_lines.h).
        const SeasonLines lines(competition, ranking.basis, context.settings.roundListWrap);
        const std::span<const SeasonEntry> entries(ranking.entries);
        PrintListingLines(out.job(), entries, [&](const SeasonEntry& entry, ListingLines& printed) {
            const auto ahead = static_cast<std::size_t>(&entry - entries.data()) + kRecordsAhead;
            if (ahead < entries.size()) {
                lines.FetchAhead(recordOf(entries[ahead]));
            }
            lines.Make(recordOf(entry), entry, printed);
        });
    }
    out.Close();
    return success();
}

}  // namespace quorvel
