/*
 * Keeps the box texts of one player's score grid and turns them into hole nets, a gross total and
 * a net display. A grid starts empty or from a stored record; after that the Type methods store
 * the raw text and the Leave methods parse, clamp and add up. A Leave call therefore works on
 * whatever the Type call before it put in `values_`. The course and the course handicap are set at
 * construction and feed the net figures.
 */
#include "core/entry/score_grid.h"

#include <algorithm>
#include <numeric>

#include "core/common/box_text.h"
#include "core/common/rounding.h"
#include "core/rules/net_hole_score.h"

namespace quorvel {

ScoreGrid::ScoreGrid(CourseRecord course, int courseHandicap)
    : course_(std::move(course)), courseHandicap_(courseHandicap)
{
}

ScoreGrid ScoreGrid::ForPlayer(const PlayerRecord& player, const CourseRecord& course)
{
    ScoreGrid grid(course, player.courseHandicap);
    auto& values = grid.values_;
    // A hole without a score stays an empty text rather than "0", so the box looks unplayed and
    // adds nothing to the gross sum in LeaveHole.
    for (std::size_t i = 0; i < values.holes.size(); ++i) {
        if (player.holeScore[i] > 0) {
            values.holes[i] = std::to_string(player.holeScore[i]);
        }
        if (player.netHoleScore[i] > 0) {
            values.netHoleWork[i] = player.netHoleScore[i];
        }
    }
    if (player.grossScore > 0) {
        values.total = std::to_string(RoundHalfEven(player.grossScore));
    }
    if (player.netScore > 0) {
        values.net = std::to_string(RoundHalfEven(player.netScore));
    }
    // "Clear All Scores" leaves the statistics of the cleared round in the record: they belong to a
    // round only while the record holds one.
    const bool hasRound =
        player.grossScore > 0 || std::any_of(player.holeScore.begin(), player.holeScore.end(),
                                             [](std::int16_t score) { return score > 0; });
    const std::array<std::int16_t, kStatisticBoxes> statistics{player.fairways, player.sandSaves,
                                                               player.greens, player.putts};
    for (std::size_t i = 0; hasRound && i < statistics.size(); ++i) {
        if (statistics[i] > 0) {
            values.statistics[i] = std::to_string(statistics[i]);
        }
    }
    return grid;
}

HoleAdvance ScoreGrid::TypeHole(int hole, std::string text)
{
    if (hole < 1 || hole > kHoles) {
        return HoleAdvance::Stay;
    }
    values_.holes[static_cast<std::size_t>(hole - 1)] = std::move(text);
    // `text` has been moved from by now, so the advance rule has to read the stored copy.
    return HoleBoxAdvance(hole, values_.holes[static_cast<std::size_t>(hole - 1)]);
}

Status ScoreGrid::LeaveHole(int hole)
{
    if (hole < 1 || hole > kHoles) {
        return success();
    }
    const auto index = static_cast<std::size_t>(hole - 1);
    auto net = NetHoleScore(course_, courseHandicap_, hole - 1, TextInteger(values_.holes[index]));
    if (net) {
        values_.netHoleWork[index] = *net;
    }
    // The sums are built afresh from all the boxes instead of adjusted by the changed hole:
    // retyping a 5 as a 4 can't count the hole twice.
    int gross = 0;
    for (const auto& text : values_.holes) {
        gross += TextInteger(text);
    }
    const int netTotal = std::accumulate(values_.netHoleWork.begin(), values_.netHoleWork.end(), 0);
    // A sum of 0 leaves the text alone, so a total typed without hole scores survives a visit to
    // an empty hole box.
    if (gross > 0) {
        values_.total = std::to_string(gross);
    }
    if (netTotal > 0) {
        values_.net = std::to_string(netTotal);
    }
    if (!net) {
        return net.error();
    }
    return success();
}

bool ScoreGrid::LeaveTotal()
{
    // Clamping comes first because the net is worked out from the clamped text: with a handicap of
    // 12, a typed 250 becomes 200 and shows a net of 188.
    values_.total = ClampTotalText(values_.total);
    const auto net = TotalOnlyNet(values_.holes[0], values_.holes[9], values_.total, courseHandicap_);
    if (!net) {
        return false;
    }
    values_.net = std::to_string(*net);
    return true;
}

void ScoreGrid::TypeStatistic(int box, std::string text)
{
    if (box >= 0 && box < kStatisticBoxes) {
        values_.statistics[static_cast<std::size_t>(box)] = std::move(text);
    }
}

void ScoreGrid::LeaveStatistic(int box)
{
    if (box >= 0 && box < kStatisticBoxes) {
        auto& text = values_.statistics[static_cast<std::size_t>(box)];
        text = ClampStatisticText(text);
    }
}

void ScoreGrid::Clear()
{
    values_ = EntryValues{};
}

}  // namespace quorvel
