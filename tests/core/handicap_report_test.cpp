/*
 * Checks the text of one player's handicap report and the way the report ends. The tests start
 * from a record with six stored games, change the fields they are about, and send it through
 * Printed, which runs the report on a text printer and hands back the text. Printed also checks
 * the returned end and whether the document was closed, so each call covers those two even where a
 * test looks only at the text.
 */
#include "core/players/handicap_report.h"

#include <gtest/gtest.h>

#include "core/reports/text_printer.h"
#include "golden.h"

namespace quorvel {
namespace {

// A player with six stored games: fairways on the newest game, sand saves only on older ones.
PlayerRecord SixGames()
{
    PlayerRecord player;
    player.name = "ANNE ARCHER";
    player.inPlay = "Y";
    player.escLimit = 7;
    player.gamesPlayed = 6;
    player.handicapIndex = 9.44f;
    player.courseHandicap = 10;
    // Several of these have more than one decimal so that rounding shows: 12.34 prints as 12.3 and
    // 9.96 as 10.0.
    const float diffs[] = {12.34f, 0.5f, 9.96f, 14.0f, 8.1f, 11.25f};
    const char* dates[] = {"12-15-26", "12-08-26", "12-01-26", "11-24-26", "11-17-26", "11-10-26"};
    for (std::size_t k = 0; k < 6; ++k) {
        player.histScore[k] = static_cast<std::int16_t>(84 + k);
        player.histDiff[k] = diffs[k];
        player.histDate[k] = dates[k];
        // Runs 6, 7, 8, 6, 7, 8 from the newest game to the oldest, so a figure taken from the
        // neighbouring game would differ.
        player.histFairways[k] = static_cast<std::int16_t>(6 + k % 3);
        player.histGreens[k] = static_cast<std::int16_t>(k == 0 ? 11 : 0);
        player.histSandSaves[k] = static_cast<std::int16_t>(k == 0 ? 0 : 2);
    }
    return player;
}

std::string Printed(const PlayerRecords& players, int playerNo, HandicapReportEnd expected,
                    HandicapRules rules = HandicapRules::Usga)
{
    TextPrinter printer;
    // A number outside 1 to the size of the list becomes a null player, which is how the empty
    // list reaches the report. The test has to come before the indexing.
    const bool exists = playerNo >= 1 && playerNo <= static_cast<int>(players.size());
    const PlayerRecord* player = exists ? &players[static_cast<std::size_t>(playerNo - 1)] : nullptr;
    EXPECT_EQ(PrintHandicapReport(player, printer, {2026, 12, 22}, rules), expected);
    // The document is closed only when something was printed; after a beep it must not count as
    // ended.
    EXPECT_EQ(printer.ended(), expected == HandicapReportEnd::Printed);
    return std::string(printer.Text());
}

TEST(HandicapReport, PrintsFiguresDifferentialsAndTheStatisticsOfTheNewestGame)
{
    EXPECT_TRUE(test::MatchesGolden(Printed({PlayerRecord(), SixGames()}, 2, HandicapReportEnd::Printed),
                                    "handicap_report_six_games.txt"));
}

TEST(HandicapReport, TheFiguresShowTheEscLimitOnlyUnderRulesThatHaveOne)
{
    const std::string escLine = "     ESC: 7  GAMES:  6 HCINDEX:  9.4   HCAP: 10\n";
    const std::string whsLine = "     GAMES:  6 HCINDEX:  9.4   HCAP: 10\n";
    for (const auto& [rules, line] :
         {std::pair{HandicapRules::Usga, escLine}, std::pair{HandicapRules::Rcga, escLine},
          std::pair{HandicapRules::Whs, whsLine}}) {
        const std::string text = Printed({SixGames()}, 1, HandicapReportEnd::Printed, rules);
        // The leading newline and the one inside the line pin both ends, so extra text before or
        // after the figures fails the match.
        EXPECT_NE(text.find("\n" + line), std::string::npos) << text;
        EXPECT_EQ(text.find("ESC") == std::string::npos, rules == HandicapRules::Whs) << text;
    }
}

TEST(HandicapReport, OneGameIsPrinted)
{
    PlayerRecord player = SixGames();
    // Empties games 2 to 6 but leaves gamesPlayed at 6, so the blanks come from the stored games
    // and not from the count.
    for (std::size_t k = 1; k < kHistoryGames; ++k) {
        player.histScore[k] = 0;
        player.histDiff[k] = 0;
        player.histDate[k].clear();
    }
    player.histFairways.fill(0);
    player.histGreens.fill(0);
    player.histSandSaves.fill(0);
    const std::string text = Printed({player}, 1, HandicapReportEnd::Printed);
    // The text printer drops the blanks of the empty games at the end of the line.
    EXPECT_NE(text.find("\n     12-15-26  12.3\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("FAIRWAYS"), std::string::npos);
}

TEST(HandicapReport, AGameCorrectedToZeroPrintsNoDifferential)
{
    PlayerRecord player = SixGames();
    // The zero score is what blanks the differential, although one is still stored. The date stays
    // and the column keeps its width: 2 + 4 + 3 = 9 blanks before the next date.
    player.histScore[1] = 0;
    player.histDiff[1] = -62.5f;
    const std::string text = Printed({player}, 1, HandicapReportEnd::Printed);
    EXPECT_EQ(text.find("-62"), std::string::npos) << text;
    EXPECT_NE(text.find("12-15-26  12.3   12-08-26         12-01-26  10.0"), std::string::npos) << text;
}

TEST(HandicapReport, NoGamesOrNoPlayersEndWithABeep)
{
    PlayerRecord none;
    none.name = "NOBODY";
    // A player without games and a null player take the same way out: a beep and no text.
    EXPECT_EQ(Printed({none}, 1, HandicapReportEnd::Beep), "");
    EXPECT_EQ(Printed({}, 1, HandicapReportEnd::Beep), "");
}

}  // namespace
}  // namespace quorvel
