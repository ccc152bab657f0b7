#pragma once

// A small competition for report tests: a course, the settings and players with their rounds, kept
// in memory (for the core) and written into a data folder (for the command line).

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/data/competition_file.h"
#include "core/data/course_record.h"
#include "core/data/data_files.h"
#include "core/data/data_folder.h"
#include "core/data/player_record.h"
#include "core/data/settings_record.h"

namespace quorvel::test {

using Holes = std::array<int, kHoles>;

// Par 72: 4 4 3 5 4 4 3 4 5 / 4 3 4 5 4 4 3 5 4, stroke index 1..18 over the course.
inline CourseRecord StandardCourse()
{
    CourseRecord course;
    course.courseName = "FIXTURE LINKS";
    const Holes pars = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4};
    const Holes ranks = {7, 1, 17, 11, 3, 9, 15, 5, 13, 8, 18, 2, 12, 6, 10, 16, 14, 4};
    int total = 0;
    for (int h = 0; h < kHoles; ++h) {
        course.par[static_cast<std::size_t>(h)] =
            static_cast<std::int16_t>(pars[static_cast<std::size_t>(h)]);
        course.hcpRank[static_cast<std::size_t>(h)] =
            static_cast<std::int16_t>(ranks[static_cast<std::size_t>(h)]);
        total += pars[static_cast<std::size_t>(h)];
    }
    course.totalPar = static_cast<std::int16_t>(total);
    course.rating = {35.5f, 35.8f, 71.3f};
    course.slope = {121, 125, 123};
    return course;
}

// Holes given par-relative: Relative(course, {0, 1, -1, ...}) is par, bogey, birdie, ...
inline Holes Relative(const CourseRecord& course, const Holes& overPar)
{
    Holes holes{};
    for (std::size_t h = 0; h < holes.size(); ++h) {
        holes[h] = course.par[h] + overPar[h];
    }
    return holes;
}

class LeagueFixture {
public:
    CourseRecord course = StandardCourse();
    SettingsRecord settings = DefaultSettings();
    PlayerRecords players;

    static SettingsRecord DefaultSettings()
    {
        SettingsRecord settings;
        settings.allowStats = "Y";
        settings.showTips = "N";
        settings.calcHandicaps = "Y";
        settings.usgaRules = HandicapRules::Usga;
        settings.hcpMultiplier = 1.5f;
        settings.hiddenHoles = {3, 7, 8, 12, 14, 16};
        settings.seasonRoundCount = 0;
        settings.roundListWrap = 26;
        return settings;
    }

    // A player with a round as score entry saves it: gross and net totals less the countback amount,
    // net hole scores from the course handicap and the stroke index. Zeros are holes without a score.
    // The reference holds until the next player is added.
    PlayerRecord& AddPlayer(const std::string& name, int group, int courseHandicap, const Holes& holes,
                            const std::string& inPlay = "Y")
    {
        PlayerRecord player;
        player.name = name;
        player.inPlay = inPlay;
        player.group = static_cast<std::int16_t>(group);
        player.courseHandicap = static_cast<std::int16_t>(courseHandicap);
        player.courseNo = 1;
        int gross = 0;
        int net = 0;
        for (int h = 0; h < kHoles; ++h) {
            const auto i = static_cast<std::size_t>(h);
            player.holeScore[i] = static_cast<std::int16_t>(holes[i]);
            if (holes[i] > 0) {
                const int rank = course.hcpRank[i];
                int strokes = 0;
                if (rank > 0) {
                    strokes = courseHandicap / 18 + (rank <= courseHandicap % 18 ? 1 : 0);
                }
                player.netHoleScore[i] = static_cast<std::int16_t>(std::max(0, holes[i] - strokes));
                gross += holes[i];
                net += player.netHoleScore[i];
            }
        }
        if (gross > 0) {
            player.grossScore = gross - Countback(player.holeScore);
            player.netScore = net - Countback(player.netHoleScore);
        }
        players.push_back(player);
        return players.back();
    }

    // A player on the roster without a round.
    PlayerRecord& AddPlayerWithoutScore(const std::string& name, int group, int courseHandicap = 10)
    {
        return AddPlayer(name, group, courseHandicap, Holes{});
    }

    // Weights 0.02, 0.01, 0.005, ... from the last scored hole backwards, down to hole 2.
    static double Countback(const HoleArray& holes)
    {
        double weight = 0.02;
        double amount = 0;
        for (int h = kHoles - 1; h >= 1; --h) {
            if (holes[static_cast<std::size_t>(h)] > 0) {
                amount += weight * holes[static_cast<std::size_t>(h)];
                weight /= 2;
            }
        }
        return amount;
    }

    // Writes Settings.qvl, Courses.qvl (this course as record 1) and the competition file.
    void WriteTo(const std::filesystem::path& folder, const std::string& competition = "LEAGUE.REC") const
    {
        const DataFolder data(folder);
        ASSERT_TRUE(WriteSettings(data, settings).ok());
        const auto courses = OpenCourseFile(data);
        ASSERT_TRUE(courses.Append(course).ok());
        const auto file = OpenCompetitionFile(data, competition);
        CompetitionFile::All all;
        all.records = players;
        ASSERT_TRUE(file.WriteAll(all).ok());
    }
};

// The league most report tests use: three groups, a player not in play, one without a score, ties.
inline LeagueFixture SampleLeague()
{
    LeagueFixture league;
    const auto& c = league.course;
    league.AddPlayer("ANNE ARCHER", 1, 8,
                     Relative(c, {0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0}));
    league.AddPlayer("BRUCE BAXTER", 1, 18,
                     Relative(c, {1, 2, 1, 0, 1, 3, 1, 1, 0, 1, 2, 1, 1, 0, 1, 2, 1, 1}));
    league.AddPlayer("CAROL CHEN", 2, 12,
                     Relative(c, {0, 1, 1, 1, 0, 1, 2, 0, -1, 1, 0, 1, 1, 0, 1, 1, 0, 2}));
    league.AddPlayer("DAVID DUNN", 2, 22,
                     Relative(c, {2, 1, 4, 1, 2, 1, 1, 2, 1, 2, 1, 1, 2, 1, 3, 5, 2, 1}));
    league.AddPlayer("ELLEN EVANS", 3, 5,
                     Relative(c, {0, 0, 0, -1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1}));
    league.AddPlayer("FRANK FOSTER", 3, 15,
                     Relative(c, {1, 1, 0, 2, 1, 0, 1, 1, 0, 1, 1, 2, 0, 1, 1, 0, 1, 1}), "N");
    league.AddPlayerWithoutScore("GRACE GIBBS", 3, 9);
    league.AddPlayer("HENRY HOLT", 1, 14,
                     Relative(c, {1, 0, 1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1}));
    return league;
}

}  // namespace quorvel::test
