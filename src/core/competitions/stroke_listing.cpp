/*
 * Ranks the players of a Standard, Callaway or Hidden Hole competition and lists them with
 * position, gross, handicap and net, either as one field or group by group. The ranking is worked
 * out before the output is opened, and for Callaway and Hidden Hole that step also writes the
 * scores into the player records that the rows are read from. One running counter hands out the
 * positions in ranking order. The grid is filled while the ranking is walked; for paper the walk
 * just collects players and positions, and the lines are formatted afterwards. A printed gross
 * listing adds the hole averages before the output is closed.
 */
#include "core/competitions/stroke_listing.h"

#include "core/competitions/callaway.h"
#include "core/competitions/hidden_hole_competition.h"
#include "core/competitions/hole_statistics.h"
#include "core/competitions/report_writer.h"
#include "core/competitions/standard_ranking.h"
#include "core/reports/listing_lines.h"
#include "core/reports/listing_text.h"
#include "core/reports/number_fields.h"
#include "core/reports/print_job.h"
#include "core/reports/program_title.h"

namespace quorvel {
namespace {

const std::vector<std::string> kHeadings = {
    "   GR  NT  NAME                                                     GRS HC NET",
    "  --- ---  ----                                                     --- -- ---",
};

// The two figures whose source depends on the competition type; the gross score comes from the
// same field for all of them.
struct Figures {
    long hc = 0;
    long net = 0;
};

// Picks handicap and net for both the grid and the paper. The types are named without a default,
// so a compiler that checks switches over enums can point out a newly added one. Standard leaves
// the switch and takes the course handicap and net score below it.
Figures FiguresOf(CompType type, const PlayerRecord& player)
{
    switch (type) {
        case CompType::Callaway:
            return {player.callawayDeduction, Rounded(player.callawayNet)};
        case CompType::HiddenHole:
            return {player.hiddenHcp, Rounded(player.hiddenNet)};
        case CompType::Standard:
        case CompType::Skins:
        case CompType::QuotaPoints:
        case CompType::BestBall:
        case CompType::MatchPlay:
            break;  // the stroke listing serves only Standard, Callaway and Hidden Hole
    }
    return {player.courseHandicap, Rounded(player.netScore)};
}

std::string_view CompetitionLabel(CompType type)
{
    switch (type) {
        case CompType::Callaway:
            return " Callaway ";
        case CompType::HiddenHole:
            return " Hidden Hole ";
        case CompType::Standard:
        case CompType::Skins:
        case CompType::QuotaPoints:
        case CompType::BestBall:
        case CompType::MatchPlay:
            break;
    }
    return " Standard ";
}

// Good for one run: position_ starts at 0 and is not reset, so a second Run on the same object
// would go on counting from the first.
class Listing {
public:
    explicit Listing(ReportContext& context) : c_(context), type_(context.selection.compType) {}

    Status Run()
    {
        if (c_.players.empty()) {
            return success();
        }
        // Comes before Open because it also scores the records; those changes stay even if the
        // output is then not opened.
        const Ranking ranking = ComputeRanking();
        const bool withinGroups = c_.selection.groupMethod == GroupMethod::WithinGroups;
        const std::string words =
            std::string(CompetitionLabel(type_)) + (withinGroups ? " In Group" : " Individual");

        if (!out_.Open(std::string(SortBasisCaption(c_.selection.sortBasis)) + " Sort - " + words,
                       TitleLine(words, c_.today), kHeadings)) {
            return success();
        }

        if (c_.display()) {
            WalkListing(
                ranking, c_.players, withinGroups, [this](const RankingEntry& entry) { Show(entry); },
                [this](int) { out_.Separate(); });
        } else {
            PrintListing(ranking, withinGroups);
        }

        // Goes to the same print job as the listing, so it has to come before Close.
        if (!c_.display() && c_.gross()) {
            PrintHoleStatistics();
        }
        out_.Close();
        return success();
    }

private:
    Ranking ComputeRanking()
    {
        // The gross listing ranks by the strokes alone: the Callaway and hidden-hole scores are then
        // worked out into the records but not ranked.
        const bool byStrokes = c_.gross() || type_ == CompType::Standard;
        Ranking ranking;
        // The scoring calls are made for a gross listing too, because the handicap and net columns
        // read what they store in the records. Their returned ranking is then replaced below.
        if (type_ == CompType::Callaway) {
            ranking = byStrokes ? ScoreCallawayRounds(c_.players, c_.course)
                                : ComputeCallaway(c_.players, c_.course);
            c_.playersChanged = true;
        } else if (type_ == CompType::HiddenHole) {
            ranking = byStrokes ? ScoreHiddenHoleRounds(c_.players, c_.course, c_.settings)
                                : ComputeHiddenHole(c_.players, c_.course, c_.settings);
            c_.playersChanged = true;
        }
        // Standard takes this way for a net listing as well; the sort basis is handed on to the
        // ranking.
        if (byStrokes) {
            ranking = StandardRanking(c_.players, c_.selection.sortBasis);
        }
        return ranking;
    }

    // A ranked player gets the next position and a row; empty entries and players without a round in
    // play are passed over.
    const PlayerRecord* Ranked(const RankingEntry& entry) const
    {
        if (entry.empty()) {
            return nullptr;
        }
        // Record numbers count from 1, so record 1 is players[0]. Empty entries must be turned
        // away first: a record number of 0 would wrap round to a huge index. The pointer returned
        // leads into c_.players and holds as long as that vector is not resized.
        const auto& player = c_.players[static_cast<std::size_t>(entry.recordNo) - 1];
        return IsEligible(player) ? &player : nullptr;
    }

    void Show(const RankingEntry& entry)
    {
        if (const PlayerRecord* player = Ranked(entry)) {
            // Counts listed players, not entries: a player, an empty entry and another player give
            // positions 1 and 2. Equal scores do not share a position.
            ++position_;
            ShowPlayer(*player);
        }
    }

    // A player's two lines at their position, or the empty line between groups (no player).
    struct Listed {
        const PlayerRecord* player = nullptr;
        int position = 0;
    };

    // The positions are handed out in ranking order first; then the lines of a long listing are
    // formatted on several threads and printed in that order.
    void PrintListing(const Ranking& ranking, bool withinGroups)
    {
        LargeVector<Listed> listed;
        // Room for the ranking's entries; the empty lines between groups can go beyond it, and the
        // vector then grows.
        listed.reserve(ranking.size());
        WalkListing(
            ranking, c_.players, withinGroups,
            [&](const RankingEntry& entry) {
                if (const PlayerRecord* player = Ranked(entry)) {
                    // The counter is advanced here, on one thread, and its value stored with the
                    // player, so the formatting threads need not touch position_.
                    listed.push_back({player, ++position_});
                }
            },
            [&](int) { listed.push_back({}); });
        // Items may be formatted at the same time, so the callback works from its own item and
        // must not change anything in this object.
        PrintListingLines(out_.job(), std::span<const Listed>(listed),
                          [this](const Listed& item, ListingLines& lines) {
                              if (item.player == nullptr) {
                                  lines.Add();
                              } else {
                                  PrintPlayer(*item.player, item.position, lines);
                              }
                          });
    }

    void ShowPlayer(const PlayerRecord& player)
    {
        const Figures figures = FiguresOf(type_, player);
        const int row = out_.NextRow();
        // The position goes under GR in a gross listing and under NT in a net one; the other
        // column is left unset.
        out_.SetCell(row, c_.gross() ? kGrossPosition : kNetPosition, CellPosition(position_));
        out_.SetCell(row, kPlayerColumn, " " + std::string(player.name));
        out_.SetCell(row, kGrossColumn, CellNumber(Rounded(player.grossScore)));
        out_.SetCell(row, kHcColumn, CellNumber(figures.hc));
        out_.SetCell(row, kNetColumn, CellNumber(figures.net));
    }

    // Runs on the formatting threads: reads the record and the context only.
    void PrintPlayer(const PlayerRecord& player, int position, ListingLines& lines) const
    {
        const Figures figures = FiguresOf(type_, player);
        PrintLine& first = lines.Add();
        // The width places the position under its heading: after two blanks, 3 digits end in
        // column 5 under GR, and 7 end in column 9 under NT. The name starts in column 12, as NAME
        // does.
        first.Bold(true).Text("  ").Number(position, c_.gross() ? 3 : 7).FieldAt(12, player.name, kNameWidth);
        first.Bold(false);
        // The reduction stands on the name line, above the gross, handicap and net figures of the
        // second line.
        if (type_ == CompType::Callaway && player.doubleParReduction > 0) {
            first.At(68, " RED: ").Text(" ").Number(player.doubleParReduction, 1);
        }

        PrintLine& second = lines.Add();
        second.Text("         ");
        int frontNine = 0;
        for (int h = 0; h < kHoles; ++h) {
            const int score = player.holeScore[static_cast<std::size_t>(h)];
            second.Number(score, 3);
            frontNine += h < 9 ? score : 0;
            // After the ninth hole the front nine's sum is put in, unless it is 0 because no
            // strokes were entered for those holes.
            if (h == 8 && frontNine > 0) {
                second.Bold(true).Text(" ").Number(frontNine, 3).Bold(false);
            }
        }
        second.Text(" ");
        // The fixed column keeps the totals in line whether or not the front nine's sum was
        // printed. With it the text so far is 9 + 27 + 4 + 27 + 1 = 68 characters and the gross
        // follows directly in column 69; without it the text is 64 characters long and the gap is
        // filled.
        second.Bold(true).At(69).Number(Rounded(player.grossScore), 3).Text(" ");
        second.Bold(false).Number(figures.hc, 2);
        second.Bold(true).Text(" ").Number(figures.net, 3);
    }

    void PrintHoleStatistics()
    {
        ProgramTitle(&c_.settings);
        // Must run before the loop below, which reads the hole averages from the settings. They
        // are kept there, so the settings are marked as changed.
        const HoleStatistics statistics = ComputeHoleStatistics(c_.players, c_.course, c_.settings);
        c_.settingsChanged = true;

        out_.job().PrintChecked(PrintLine());
        out_.job().PrintChecked(PrintLine()
                                    .Bold(true)
                                    .Text("           AVERAGE STROKES PER HOLE - PLAYERS:")
                                    .Text(NumberText(statistics.players))
                                    .Bold(false));
        out_.job().PrintChecked(PrintLine());
        double total = 0;
        for (int nine = 0; nine < 2; ++nine) {
            PrintLine line;
            line.Text("         ");
            // The averages are added up as they are and rounded once at the end, so a printed sum
            // can differ from the sum of the printed figures. Nine averages of 4.04 would come to
            // 36.36 and print as 36.4.
            double nineSum = 0;
            // Holes 0 to 8 on the first pass and 9 to 17 on the second.
            for (int h = nine * 9; h < nine * 9 + 9; ++h) {
                const float average = c_.settings.holeAverage[static_cast<std::size_t>(h)];
                line.Text(FormatDecimalField(average, 5));
                nineSum += average;
            }
            total += nineSum;
            // The front line ends with its nine, the back line with all eighteen holes.
            line.Text(FormatDecimalField(RoundToTenth(nine == 0 ? nineSum : total), 7));
            out_.job().PrintChecked(line);
        }
        out_.job().PrintChecked(PrintLine());
        out_.job().PrintChecked(PrintLine()
                                    .Text("           PARS:")
                                    .Text(NumberText(statistics.pars))
                                    .Text("   BIRDIES:")
                                    .Text(NumberText(statistics.birdies))
                                    .Text("   EAGLES")
                                    .Text(NumberText(statistics.eagles)));
    }

    // Must stay declared before out_, which is built from it.
    ReportContext& c_;
    CompType type_;
    ReportWriter out_{c_};
    int position_ = 0;
};

}  // namespace

Status StrokeListing(ReportContext& context)
{
    // Checked first, so that an unusable output leaves the records and the settings as they were.
    if (auto checked = CheckOutput(context); !checked) {
        return checked;
    }
    return Listing(context).Run();
}

}  // namespace quorvel
