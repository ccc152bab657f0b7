#include <gtest/gtest.h>

#include "core/rules/net_hole_score.h"
#include "golf_fixtures.h"

namespace quorvel {
namespace {

using test::MakeCourse;
using test::RanksOverEighteen;
using test::RanksWithinNine;

struct NetHoleScoreCase {
    const char* label;
    bool overEighteen;  // the course's numbering
    int courseHandicap;
    int rank;
    int score;
    int net;
    bool backNine = false;  // within nines: the hole of that rank on the back nine
};

class NetHoleScoreTest : public ::testing::TestWithParam<NetHoleScoreCase> {};

TEST_P(NetHoleScoreTest, NetScoreOfHole)
{
    const auto& c = GetParam();
    const auto course = MakeCourse(c.overEighteen ? RanksOverEighteen() : RanksWithinNine());
    const auto net =
        NetHoleScore(course, c.courseHandicap, test::HoleOfRank(course.hcpRank, c.rank, c.backNine), c.score);
    ASSERT_TRUE(net.ok());
    EXPECT_EQ(*net, c.net);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, NetHoleScoreTest,
    ::testing::Values(
        // over 18 holes, up to 18: one stroke on the holes ranked up to the handicap
        NetHoleScoreCase{"scratch", true, 0, 1, 5, 5}, NetHoleScoreCase{"ch5_rank5", true, 5, 5, 5, 4},
        NetHoleScoreCase{"ch5_rank6", true, 5, 6, 5, 5},
        NetHoleScoreCase{"ch5_ace_on_stroke_hole", true, 5, 1, 1, 0},
        NetHoleScoreCase{"ch18_rank18", true, 18, 18, 5, 4},
        // 19..36: a stroke everywhere, two on the hardest
        NetHoleScoreCase{"ch20_rank1", true, 20, 1, 5, 3}, NetHoleScoreCase{"ch20_rank2", true, 20, 2, 5, 3},
        NetHoleScoreCase{"ch20_rank3", true, 20, 3, 5, 4},
        NetHoleScoreCase{"ch36_rank18", true, 36, 18, 5, 3},
        // above 36: two everywhere, three on the hardest
        NetHoleScoreCase{"ch37_rank1", true, 37, 1, 5, 2}, NetHoleScoreCase{"ch37_rank2", true, 37, 2, 5, 3},
        NetHoleScoreCase{"ch40_rank4", true, 40, 4, 5, 2}, NetHoleScoreCase{"ch40_rank5", true, 40, 5, 5, 3},
        // plus handicaps give strokes back on the hardest holes
        NetHoleScoreCase{"plus2_rank1", true, -2, 1, 5, 6},
        NetHoleScoreCase{"plus2_rank2", true, -2, 2, 5, 6},
        NetHoleScoreCase{"plus2_rank3", true, -2, 3, 5, 5},
        // within each nine, the same with 9 and 18
        NetHoleScoreCase{"nine_ch4_rank4", false, 4, 4, 5, 4},
        NetHoleScoreCase{"nine_ch4_rank5", false, 4, 5, 5, 5},
        NetHoleScoreCase{"nine_ch4_back_rank4", false, 4, 4, 5, 4, true},
        NetHoleScoreCase{"nine_ch9_rank9", false, 9, 9, 5, 4},
        NetHoleScoreCase{"nine_ch10_rank1", false, 10, 1, 5, 3},
        NetHoleScoreCase{"nine_ch10_rank2", false, 10, 2, 5, 4},
        NetHoleScoreCase{"nine_ch18_rank9", false, 18, 9, 5, 3},
        NetHoleScoreCase{"nine_ch19_rank1", false, 19, 1, 5, 2},
        NetHoleScoreCase{"nine_ch19_rank2", false, 19, 2, 5, 3},
        NetHoleScoreCase{"nine_plus1_rank1", false, -1, 1, 5, 6},
        NetHoleScoreCase{"nine_plus1_rank2", false, -1, 2, 5, 5},
        // a hole without a score has no net, whatever the handicap
        NetHoleScoreCase{"empty_plus_handicap", true, -2, 1, 0, 0},
        NetHoleScoreCase{"empty_high_handicap", true, 40, 1, 0, 0}),
    [](const auto& p) { return std::string(p.param.label); });

TEST(RankerNumbering, EachNineDecidesItsOwnNumbering)
{
    // Ranks 1..9 on the front nine and 10..18 on the back: the front is taken as ranked within its nine.
    HoleArray ranks = RanksWithinNine();
    for (int i = 9; i < kHoles; ++i) {
        ranks[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i + 1);
    }
    const auto course = MakeCourse(ranks);
    EXPECT_EQ(*NetHoleScore(course, 10, 0, 5), 3);  // front: within the nine, rank 1 gets two strokes
    EXPECT_EQ(*NetHoleScore(course, 10, 9, 5), 4);  // back: over 18, rank 10 gets one
    EXPECT_EQ(*NetHoleScore(course, 10, 10, 5), 5);
}

TEST(RankerNumbering, StrokesOverTheRoundFollowTheNumbering)
{
    const auto total = [](const CourseRecord& course, int ch) {
        int strokes = 0;
        for (int i = 0; i < kHoles; ++i) {
            strokes += 5 - *NetHoleScore(course, ch, i, 5);
        }
        return strokes;
    };
    for (const int ch : {0, 5, 18, 20, 36, 40, 54}) {
        EXPECT_EQ(total(MakeCourse(RanksOverEighteen()), ch), ch) << ch;
    }
    EXPECT_EQ(total(MakeCourse(RanksOverEighteen()), -2), -2);
    EXPECT_EQ(total(MakeCourse(RanksWithinNine()), 4), 8);
}

TEST(RankerNumbering, HoleWithoutRankAsksForTheCourseFirst)
{
    auto course = MakeCourse();
    course.hcpRank[6] = 0;
    const auto net = NetHoleScore(course, 10, 6, 5);
    ASSERT_FALSE(net.ok());
    EXPECT_EQ(net.error().message, "Enter Course Hole Pars/Ratings First!");
}

}  // namespace
}  // namespace quorvel
