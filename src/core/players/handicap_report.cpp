/*
 * Prints one player's handicap page from his record: a title, a line of figures, the game history
 * in rows of four, then the statistics histories that have something to show. The printer is
 * started before the player is looked at, and the result tells the caller whether to beep, stay
 * quiet or carry on. The set of counting games is worked out once up front and looked up for each
 * game printed.
 */
#include "core/players/handicap_report.h"

#include <algorithm>

#include "core/players/score_history.h"
#include "core/reports/listing_text.h"
#include "core/reports/number_fields.h"
#include "core/reports/print_job.h"
#include "core/reports/program_title.h"
#include "core/reports/signed_number.h"

namespace quorvel {
namespace {

// Must divide kHistoryGames evenly: the inner print loop runs a full group without checking the
// end of the history. With 20 slots it gives five lines.
constexpr int kGamesPerLine = 4;
const std::string kIndent(5, ' ');

// Game k (0-based history slot): its date in 8 characters, two blanks, its differential in 4 and the
// marker: "*" for a game whose differential counts, else a blank. A slot without a score (a game
// corrected to 0) prints no differential.
std::string GameText(const PlayerRecord& player, std::size_t k, const std::vector<int>& marked)
{
    std::string date = player.histDate[k];
    // Pads a short date and cuts a long one. An empty slot becomes eight blanks, so the columns
    // after it stay in line.
    date.resize(8, ' ');
    const float differential = player.histScore[k] > 0 ? player.histDiff[k] : 0.0F;
    const bool counts = std::find(marked.begin(), marked.end(), static_cast<int>(k)) != marked.end();
    return date + "  " + FormatDecimalField(differential, 4) + (counts ? "*" : " ");
}

// Pairs a title with a pointer to the record member that holds its history, so one loop can print
// the different statistics. A further history of the same type needs just one more row in the
// table.
struct StatisticsBlock {
    const char* title;
    const HistoryInts PlayerRecord::*values;
};

constexpr StatisticsBlock kStatistics[] = {
    {"     FAIRWAYS HIT", &PlayerRecord::histFairways},
    {"     SAND SAVES", &PlayerRecord::histSandSaves},
    {"     GREENS IN REGULATION", &PlayerRecord::histGreens},
};

}  // namespace

HandicapReportEnd PrintHandicapReport(const PlayerRecord* shown, Printer& printer, const CalendarDate& today,
                                      HandicapRules rules)
{
    PrintJob job(printer);
    // The printer choice comes before the checks on the player, so cancelling it gives Cancelled
    // even when there is no player to report on.
    if (!job.Begin()) {
        return HandicapReportEnd::Cancelled;
    }
    if (shown == nullptr) {
        return HandicapReportEnd::Beep;
    }
    const PlayerRecord& player = *shown;
    // The two newest slots decide. A newest game corrected to 0 does not stop the report while the
    // game before it has a score.
    if (player.histScore[0] == 0 && player.histScore[1] == 0) {
        return HandicapReportEnd::Beep;
    }

    const std::vector<int> marked = MarkedGames(player, rules);
    job.SetBold(true);
    job.PrintChecked(PrintLine(kIndent + ProgramTitle() + "    " + NameField(player.name) +
                               std::string(8, ' ') + FormatTitleDate(today)));
    // Under WHS there is no ESC limit to show: each hole is held to net double bogey.
    const std::string esc =
        rules == HandicapRules::Whs ? std::string() : "ESC:" + SignedNumberText(player.escLimit) + "  ";
    PrintLine figures(kIndent + esc + "GAMES:" + FormatNumberField(player.gamesPlayed, 3) +
                      " HCINDEX: " + FormatDecimalField(player.handicapIndex, 4) +
                      "   HCAP: " + FormatNumberField(player.courseHandicap, 2));
    figures.Bold(false);
    job.PrintChecked(figures);
    job.Print(" ");

    for (std::size_t first = 0; first < kHistoryGames; first += kGamesPerLine) {
        std::string line = kIndent;
        for (std::size_t k = first; k < first + kGamesPerLine; ++k) {
            // A game takes 8 + 2 + 4 + 1 = 15 characters, so a line is 5 + 4 * 15 + 3 * 2 = 71
            // wide. The separator is left out before the first game to keep the indent at 5.
            line += (k == first ? "" : "  ") + GameText(player, k, marked);
        }
        job.PrintChecked(PrintLine(line));
    }

    for (const auto& block : kStatistics) {
        const HistoryInts& values = player.*block.values;
        // The newest game decides whether a block appears: with a 0 in slot 0 the title and the
        // line are both left out, whatever the older slots hold.
        if (values[0] <= 0) {
            continue;
        }
        job.PrintEmptyLine();
        job.PageCheck();
        job.SetBold(true);
        PrintLine title(block.title);
        title.Bold(false);
        job.PrintChecked(title);
        std::string line = kIndent;
        for (const int value : values) {
            line += FormatNumberField(value, 3);
        }
        job.PrintChecked(PrintLine(line));
    }
    job.End();
    return HandicapReportEnd::Printed;
}

}  // namespace quorvel
