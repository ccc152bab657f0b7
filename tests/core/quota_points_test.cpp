/*
 * Checks the points a player earns for a hole, for a round and within a field. A hole's score
 * against par picks one of six allowances, a round adds these up over the holes that have a score,
 * and ComputeQuotaPoints writes the sums into the player records for one basis and returns the
 * ranking, most points first. Players who are away get an empty entry, which ranks as zero points.
 */
#include "core/competitions/quota_points.h"

#include <gtest/gtest.h>

#include "league_fixture.h"

namespace quorvel {
namespace {

TEST(QuotaPointsTest, HolePoints)
{
    const std::array<std::int16_t, 6> unset{};
    // The places run from double bogey to double eagle, so the place is par + 2 - score: a 3 on a
    // par 4 gives place 3, worth 4 here. With all zeros, each place is worth its own number.
    const std::array<std::int16_t, 6> league{-1, 1, 2, 4, 8, 9};
    struct Case {
        int score;
        int par;
        int withUnset;
        int withLeague;
    };
    const Case cases[] = {
        {2, 5, 5, 9},   // double eagle
        {3, 5, 4, 8},   // eagle
        {3, 4, 3, 4},   // birdie
        {4, 4, 2, 2},   // par
        {5, 4, 1, 1},   // bogey
        {6, 4, 0, -1},  // double bogey: its allowance even when 0
        {7, 4, 0, 0},   // triple bogey
        {1, 5, 0, 0},   // a hole-in-one on a par 5 (-4)
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuotaHolePoints(c.score, c.par, unset), c.withUnset) << c.score << " on par " << c.par;
        EXPECT_EQ(QuotaHolePoints(c.score, c.par, league), c.withLeague) << c.score << " on par " << c.par;
    }
}

TEST(QuotaPointsTest, RoundSkipsHolesWithoutScore)
{
    const CourseRecord course = test::StandardCourse();
    // Birdie, par, bogey, double bogey, triple bogey on holes 1-5 and nothing else: 3 + 2 + 1 + 0 + 0.
    HoleArray holes{};
    holes[0] = 3;
    holes[1] = 4;
    holes[2] = 4;
    holes[3] = 7;
    holes[4] = 7;
    // An unplayed hole holds 0. Taken as a score, that would be three under on a par 3, a double
    // eagle worth 5 points.
    EXPECT_EQ(QuotaRoundPoints(holes, course.par, {}), 6);
}

TEST(QuotaPointsTest, ComputeUsesTheBasisAndRanksMostFirst)
{
    for (const auto basis : {SortBasis::Gross, SortBasis::Net}) {
        test::LeagueFixture league;
        const auto& c = league.course;
        // Gross par everywhere; 18 strokes make every hole a net birdie.
        league.AddPlayer("SCRATCH", 1, 0, test::Relative(c, {}));
        league.AddPlayer("AWAY", 1, 0, test::Relative(c, {}), "N").quotaPointsGross = 5;
        league.AddPlayer("EIGHTEEN", 1, 18, test::Relative(c, {}));
        league.AddPlayer("SECOND SCRATCH", 1, 0, test::Relative(c, {}));
        // Stands for an earlier result, like the 5 above: the computation must clear the other
        // basis's points and those of a player who is away, or old sums would remain.
        league.players[0].quotaPointsNet = 11;

        const Ranking ranking = ComputeQuotaPoints(league.players, league.course, league.settings, basis);
        const bool gross = basis == SortBasis::Gross;
        EXPECT_EQ(league.players[0].quotaPointsGross, gross ? 36 : 0);
        EXPECT_EQ(league.players[0].quotaPointsNet, gross ? 0 : 36);
        // 18 net birdies at 3 points each; the pars of the others give 18 times 2.
        EXPECT_EQ(league.players[2].quotaPointsNet, gross ? 0 : 54);
        EXPECT_EQ(league.players[1].quotaPointsGross, 0);
        ASSERT_EQ(ranking.size(), 4u);
        if (gross) {
            // All three on 36 keep record order.
            EXPECT_EQ(ranking[0].recordNo, 1);
            EXPECT_EQ(ranking[1].recordNo, 3);
            EXPECT_EQ(ranking[2].recordNo, 4);
        } else {
            EXPECT_EQ(ranking[0].recordNo, 3);
            EXPECT_EQ(ranking[1].recordNo, 1);
            EXPECT_EQ(ranking[2].recordNo, 4);
        }
        EXPECT_TRUE(ranking[3].empty());
    }
}

TEST(QuotaPointsTest, NegativePointsRankBelowTheEmptyEntriesAtAnySpread)
{
    // Pars and bogeys only; the allowances put 18 pars at 36 points, or far beyond any round's range.
    const std::array<std::int16_t, 6> ordinary{0, -1, 2, 3, 4, 5};
    // Gives 360000 points for 18 pars, against -18 for the bogeys.
    const std::array<std::int16_t, 6> spread{0, -1, 20000, 3, 4, 5};
    for (const auto& allowances : {ordinary, spread}) {
        test::LeagueFixture league;
        league.settings.pointAllowance = allowances;
        const auto& c = league.course;
        league.AddPlayer("PAR ONE", 1, 0, test::Relative(c, {}));
        test::Holes bogeys;
        // One stroke over par on every hole, at -1 point each.
        bogeys.fill(1);
        league.AddPlayer("BOGEYS", 1, 0, test::Relative(c, bogeys));
        league.AddPlayer("PAR TWO", 1, 0, test::Relative(c, {}));
        // Enough players away for a field that is ranked by counting.
        constexpr int kAway = 300;
        for (int away = 0; away < kAway; ++away) {
            league.AddPlayer("AWAY", 1, 0, test::Relative(c, {}), "N");
        }

        const Ranking ranking =
            ComputeQuotaPoints(league.players, league.course, league.settings, SortBasis::Gross);
        EXPECT_EQ(league.players[1].quotaPointsGross, -18);
        std::vector<int> order;
        for (const auto& entry : ranking) {
            order.push_back(entry.recordNo);
        }
        // The empty entries have record number 0 and stand between the pars and the bogeys, as -18
        // is less than the 0 they count for. The two players tied on pars keep record order.
        std::vector<int> expected{1, 3};
        expected.insert(expected.end(), kAway, 0);
        expected.push_back(2);
        EXPECT_EQ(order, expected) << "par allowance " << allowances[2];
    }
}

}  // namespace
}  // namespace quorvel
