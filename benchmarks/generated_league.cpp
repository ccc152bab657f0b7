/*
 * Builds benchmark data in memory from fixed seeds, so repeated runs with the same standard
 * library work on the same league. Competition takes its pars and stroke ranks from the course
 * passed in, and its records can then go to AddGameHistory. Each of the two has its own generator,
 * so adding history leaves the rounds as they were. Players are drawn one after another, so a
 * small field equals the start of a larger one.
 */
#include "generated_league.h"

#include <algorithm>
#include <random>
#include <string>

namespace quorvel::bench {

CourseRecord Course()
{
    CourseRecord course;
    course.courseName = "BENCHMARK LINKS";
    course.par = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4};
    // The front nine holds the odd ranks and the back nine the even ones; each of 1 to 18 must
    // occur once for the strokes in Competition to add up to the handicap.
    course.hcpRank = {7, 1, 17, 11, 3, 9, 15, 5, 13, 8, 18, 2, 12, 6, 10, 16, 14, 4};
    course.totalPar = 72;
    course.rating = {35.5f, 35.8f, 71.3f};
    course.slope = {121, 125, 123};
    return course;
}

SettingsRecord Settings()
{
    SettingsRecord settings;
    settings.hcpMultiplier = 1.5f;
    settings.hiddenHoles = {3, 7, 8, 12, 14, 16};
    settings.pointAllowance = {8, 6, 4, 2, 1, 0};
    // Must match the twenty rounds that Competition stores for each player.
    settings.seasonRoundCount = 20;
    settings.roundListWrap = 26;
    return settings;
}

// Foursomes with a round each (a few out of play, a few without a score) and twenty stored rounds.
PlayerRecords Competition(int count, const CourseRecord& course)
{
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> overPar(-1, 3);
    std::uniform_int_distribution<int> handicap(0, 30);
    PlayerRecords players(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        PlayerRecord& p = players[static_cast<std::size_t>(i)];
        p.name = "PLAYER " + std::to_string(i + 1);
        p.SetInPlay(i % 17 != 0);
        p.group = static_cast<std::int16_t>(i / 4 + 1);
        p.courseHandicap = static_cast<std::int16_t>(handicap(random));
        p.courseNo = 1;
        if (i % 23 != 5) {
            int gross = 0;
            int net = 0;
            for (std::size_t h = 0; h < kHoles; ++h) {
                p.holeScore[h] = static_cast<std::int16_t>(course.par[h] + overPar(random));
                // Every hole gets one stroke per full 18 of handicap, and the remainder goes to
                // the lowest ranks: with 20, ranks 1 and 2 get two strokes and the others one.
                const int strokes =
                    p.courseHandicap / 18 + (course.hcpRank[h] <= p.courseHandicap % 18 ? 1 : 0);
                p.netHoleScore[h] = static_cast<std::int16_t>(std::max(0, p.holeScore[h] - strokes));
                gross += p.holeScore[h];
                net += p.netHoleScore[h];
            }
            // The fraction stays below half a stroke, so rounding gives the whole score back: a
            // gross of 85 at i = 7 is stored as 84.93.
            p.grossScore = gross - 0.01 * (i % 50);
            p.netScore = net - 0.01 * (i % 50);
        }
        for (std::size_t k = 0; k < 20; ++k) {
            p.seasonGross[k] = 72 + overPar(random) * 4;
            p.seasonGrossSum += p.seasonGross[k];
            p.seasonNet[k] = p.seasonGross[k] - p.courseHandicap;
            p.seasonNetSum += p.seasonNet[k];
            p.seasonCallaway[k] = static_cast<std::int16_t>(70 + overPar(random));
            p.seasonCallawaySum = static_cast<std::int16_t>(p.seasonCallawaySum + p.seasonCallaway[k]);
            p.seasonHidden[k] = static_cast<std::int16_t>(71 + overPar(random));
            p.seasonHiddenSum = static_cast<std::int16_t>(p.seasonHiddenSum + p.seasonHidden[k]);
            p.seasonQuotaGross[k] = static_cast<std::int16_t>(30 + overPar(random));
            p.seasonQuotaGrossSum = static_cast<std::int16_t>(p.seasonQuotaGrossSum + p.seasonQuotaGross[k]);
            p.seasonQuotaNet[k] = static_cast<std::int16_t>(36 + overPar(random));
            p.seasonQuotaNetSum = static_cast<std::int16_t>(p.seasonQuotaNetSum + p.seasonQuotaNet[k]);
        }
    }
    return players;
}

void AddGameHistory(PlayerRecords& players)
{
    std::mt19937 random(6789);
    std::uniform_int_distribution<int> score(70, 95);
    for (auto& p : players) {
        for (std::size_t k = 0; k < kHistoryGames; ++k) {
            p.histScore[k] = static_cast<std::int16_t>(score(random));
            // Repeats the total rating 71.3 and slope 123 of Course(), so a change there is needed
            // here too: a 95 gives 23.7 * 113 / 123, about 21.8.
            p.histDiff[k] = static_cast<float>(p.histScore[k] - 71.3) * 113.0f / 123.0f;
            p.histDate[k] = "12-" + std::to_string(10 + k % 18) + "-26";
            p.histPutts[k] = static_cast<std::int16_t>(28 + k % 9);
        }
        p.gamesPlayed = kHistoryGames;
    }
}

}  // namespace quorvel::bench
