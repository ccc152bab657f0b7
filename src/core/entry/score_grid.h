#pragma once

#include <string>

#include "core/common/result.h"
#include "core/data/course_record.h"
#include "core/data/player_record.h"
#include "core/entry/box_rules.h"
#include "core/entry/entry_values.h"

namespace quorvel {

// The score grid of the main window for one selected player: the box texts and the rules that run when
// a box changes or is left. The window shows `values()` and moves the focus as the rules say.
class ScoreGrid {
public:
    // An empty grid for a player with this course handicap on this course.
    ScoreGrid(CourseRecord course, int courseHandicap);

    // The grid showing the player's current round (scores above 0, totals rounded, halves to even);
    // the statistics only while the record holds a round.
    static ScoreGrid ForPlayer(const PlayerRecord& player, const CourseRecord& course);

    const EntryValues& values() const { return values_; }
    int courseHandicap() const { return courseHandicap_; }

    // Typing in hole box `hole` (1..18) changed its text; says where the cursor goes.
    HoleAdvance TypeHole(int hole, std::string text);

    // Leaving hole box `hole`: its net score, then the gross total and the net display. Refused with
    // "Enter Course Hole Pars/Ratings First!" when the hole has no rank (its net stays as it was; the
    // totals are still brought up to date).
    Status LeaveHole(int hole);

    void TypeTotal(std::string text) { values_.total = std::move(text); }

    // Leaving the total box: held to 0..200; with only the total typed, the net display shows the
    // total less the handicap and the result is true (the cursor goes to "Sa&ve").
    bool LeaveTotal();

    void TypeStatistic(int box, std::string text);
    // Leaving a statistics box: held to at most 99.
    void LeaveStatistic(int box);

    // Every box emptied and every hole's net 0.
    void Clear();

private:
    CourseRecord course_;
    int courseHandicap_ = 0;
    EntryValues values_;
};

}  // namespace quorvel
