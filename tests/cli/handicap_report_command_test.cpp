/*
 * Runs the handicap-report command on a small league written to a temporary folder and compares
 * the exit code, output and error text exactly, once for a player with a single stored game and
 * once for a player with none.
 */
#include <gtest/gtest.h>

#include "cli_runner.h"
#include "league_fixture.h"

namespace quorvel {
namespace {

TEST(HandicapReportCommand, PrintsThePagesWithTheGivenDate)
{
    auto league = test::SampleLeague();
    PlayerRecord& anne = league.players[0];
    anne.histScore[0] = 80;
    anne.histDiff[0] = 8.4f;
    anne.histDate[0] = "12-15-26";
    anne.gamesPlayed = 1;
    test::TempFolder temp;
    league.WriteTo(temp.path());

    // --today fixes the date printed in the heading, so the expected text does not depend on the
    // clock.
    const auto run =
        test::RunCli(temp.path(), {"--today", "2026-12-22", "handicap-report", "LEAGUE.REC", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "     QUORVEL  Ver 2    ANNE ARCHER                        12-22-2026\n"
              "     ESC: 0  GAMES:  1 HCINDEX:        HCAP:  8\n"
              "\n"
              "     12-15-26   8.4\n"
              "\n\n\n\n");
}

TEST(HandicapReportCommand, APlayerWithoutGamesIsRefused)
{
    test::TempFolder temp;
    test::SampleLeague().WriteTo(temp.path());
    const auto run = test::RunCli(temp.path(), {"handicap-report", "LEAGUE.REC", "3"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Player 3 has no stored games\n");
    EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace quorvel
