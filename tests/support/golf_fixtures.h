#pragma once

#include <string>

#include "core/data/course_record.h"
#include "core/data/data_files.h"
#include "core/data/player_record.h"
#include "core/data/settings_record.h"

namespace quorvel::test {

// Handicap ranks 1..18 over the course, the odd ranks on the front nine (hole 1 rank 1, hole 2 rank 3,
// ...) and the even ranks on the back nine (hole 10 rank 2, ...).
inline HoleArray RanksOverEighteen()
{
    HoleArray ranks{};
    for (int i = 0; i < 9; ++i) {
        ranks[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(2 * i + 1);
        ranks[static_cast<std::size_t>(i + 9)] = static_cast<std::int16_t>(2 * i + 2);
    }
    return ranks;
}

// The hole index (0..17) of the first hole with this rank, searching the back nine only when asked.
inline int HoleOfRank(const HoleArray& ranks, int rank, bool backNine = false)
{
    for (int i = backNine ? 9 : 0; i < kHoles; ++i) {
        if (ranks[static_cast<std::size_t>(i)] == rank) {
            return i;
        }
    }
    return -1;
}

// Ranks 1..9 within each nine.
inline HoleArray RanksWithinNine()
{
    HoleArray ranks{};
    for (int i = 0; i < kHoles; ++i) {
        ranks[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i % 9 + 1);
    }
    return ranks;
}

// A par-72 course (all par 4) with the given ranks and total rating and slope.
inline CourseRecord MakeCourse(HoleArray ranks = RanksOverEighteen(), float rating = 72.0F,
                               std::int16_t slope = 113)
{
    CourseRecord course;
    course.courseName = "TEST LINKS";
    course.par.fill(4);
    course.totalPar = 72;
    course.hcpRank = ranks;
    course.rating = {36.0F, 36.0F, rating};
    course.slope = {slope, slope, slope};
    return course;
}

inline SettingsRecord MakeSettings(bool usga = true, bool calcHandicaps = true)
{
    SettingsRecord settings;
    settings.usgaRules = usga ? HandicapRules::Usga : HandicapRules::Rcga;
    settings.calcHandicaps = calcHandicaps ? "Y" : "N";
    settings.allowStats = "Y";
    settings.showTips = "N";
    return settings;
}

inline PlayerRecord MakePlayer(const std::string& name, std::int16_t courseHandicap = 0,
                               std::int16_t courseNo = 1)
{
    PlayerRecord player;
    ClearPlayerRecord(player);
    player.name = name;
    player.inPlay = "Y";
    player.group = 1;
    player.courseHandicap = courseHandicap;
    player.courseNo = courseNo;
    return player;
}

}  // namespace quorvel::test
