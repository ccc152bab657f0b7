/*
 * Runs the chart command on a sample league written to a temporary folder and checks the JSON it
 * prints or the error it gives. The league is changed in memory and has to be written again before
 * a run can see the change.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "league_fixture.h"

namespace quorvel {
namespace {

TEST(ChartCommand, PrintsTitleValuesMeanAndLine)
{
    auto league = test::SampleLeague();
    // Index 1 is player 2 on the command line. Putts fall from 40 to 21 over twenty games, so the
    // mean is (40 + 21) / 2 = 30.5 and the fitted line starts at 40 with slope -1.
    for (std::size_t i = 0; i < kHistoryGames; ++i) {
        league.players[1].histPutts[i] = static_cast<std::int16_t>(40 - i);
        league.players[1].histScore[i] = 85;
        league.players[1].histDiff[i] = 12.5f;
    }
    test::TempFolder temp;
    league.WriteTo(temp.path());

    const auto run = test::RunCli(temp.path(), {"chart", "LEAGUE.REC", "2", "--chart", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto out = nlohmann::json::parse(run.out);
    EXPECT_EQ(out["chart"], 5);
    EXPECT_EQ(out["title"], " Number of Putts ");
    EXPECT_EQ(out["values"][0], 40);
    EXPECT_EQ(out["values"][19], 21);
    EXPECT_DOUBLE_EQ(out["mean"].get<double>(), 30.5);
    EXPECT_NEAR(out["line"]["slope"].get<double>(), -1.0, 1e-9);
    EXPECT_NEAR(out["line"]["points"][0].get<double>(), 40.0, 1e-9);

    // Without --chart the command shows the differentials.
    const auto differentials =
        nlohmann::json::parse(test::RunCli(temp.path(), {"chart", "LEAGUE.REC", "2"}).out);
    EXPECT_EQ(differentials["title"], " Differentials ");
    EXPECT_EQ(differentials["values"][0], 12) << "12.5 rounds to the even 12";

    // Two games fewer: their slots are null, and with one game left there is no line.
    for (std::size_t i = 1; i < kHistoryGames; ++i) {
        league.players[1].histScore[i] = 0;
    }
    league.WriteTo(temp.path());
    const auto one = nlohmann::json::parse(test::RunCli(temp.path(), {"chart", "LEAGUE.REC", "2"}).out);
    EXPECT_EQ(one["games"], 1);
    EXPECT_TRUE(one["values"][1].is_null());
    EXPECT_TRUE(one["line"].is_null());
}

TEST(ChartCommand, RefusesAPlayerThatIsNotThere)
{
    test::TempFolder temp;
    test::SampleLeague().WriteTo(temp.path());
    const auto run = test::RunCli(temp.path(), {"chart", "LEAGUE.REC", "9"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "No player 9 in LEAGUE.REC\n");
    // A chart number out of range is a usage error, status 2, unlike the missing player's 1.
    EXPECT_EQ(test::RunCli(temp.path(), {"chart", "LEAGUE.REC", "1", "--chart", "6"}).exitCode, 2);
}

}  // namespace
}  // namespace quorvel
