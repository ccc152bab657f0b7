/*
 * Supplies a thirty-player league and a table of report selections for table-driven tests. Each
 * row pairs a competition type and a group method with the function that builds a league for them.
 * A row holds that function's address, not a league, so nothing is built until a caller calls it,
 * and each call returns its own fixture by value. ThirtyPlayerLeague is not named in the table; a
 * test calls it directly.
 */
#pragma once

// Every report the selection window runs, with the fixture league it needs, for the tests that go
// through all of them.

#include "report_run.h"

namespace quorvel::test {

// Thirty players over four groups, one hole over par each: the Callaway listing runs over two pages.
inline LeagueFixture ThirtyPlayerLeague()
{
    LeagueFixture league;
    for (int i = 0; i < 30; ++i) {
        Holes overPar{};
        // The hole moves on with the player and the strokes step up after eighteen: i = 0 is one
        // over on index 0, i = 17 one over on index 17, i = 18 two over on index 0 again.
        overPar[static_cast<std::size_t>(i % 18)] = 1 + i / 18;
        // Groups are dealt in turn, so 1 and 2 get eight players and 3 and 4 get seven.
        league.AddPlayer("PLAYER " + std::to_string(i + 1), 1 + i % 4, i % 20,
                         Relative(league.course, overPar));
    }
    return league;
}

struct ReportKind {
    const char* name;
    CompType type;
    GroupMethod group;
    LeagueFixture (*league)();  // the season reports need stored rounds
};

// Skins and match play have no totals or season rows, and best ball has a single row.
inline constexpr ReportKind kReportKinds[] = {
    {"standard_individual", CompType::Standard, GroupMethod::Individual, SampleLeague},
    {"standard_within", CompType::Standard, GroupMethod::WithinGroups, SampleLeague},
    {"standard_totals", CompType::Standard, GroupMethod::GroupTotals, SampleLeagueWithSeason},
    {"standard_season", CompType::Standard, GroupMethod::MultipleRounds, SampleLeagueWithSeason},
    {"callaway_individual", CompType::Callaway, GroupMethod::Individual, SampleLeague},
    {"callaway_within", CompType::Callaway, GroupMethod::WithinGroups, SampleLeague},
    {"callaway_totals", CompType::Callaway, GroupMethod::GroupTotals, SampleLeague},
    {"callaway_season", CompType::Callaway, GroupMethod::MultipleRounds, SampleLeagueWithSeason},
    {"hidden_individual", CompType::HiddenHole, GroupMethod::Individual, SampleLeague},
    {"hidden_within", CompType::HiddenHole, GroupMethod::WithinGroups, SampleLeague},
    {"hidden_totals", CompType::HiddenHole, GroupMethod::GroupTotals, SampleLeague},
    {"hidden_season", CompType::HiddenHole, GroupMethod::MultipleRounds, SampleLeagueWithSeason},
    {"quota_individual", CompType::QuotaPoints, GroupMethod::Individual, SampleLeague},
    {"quota_within", CompType::QuotaPoints, GroupMethod::WithinGroups, SampleLeague},
    {"quota_totals", CompType::QuotaPoints, GroupMethod::GroupTotals, SampleLeague},
    {"quota_season", CompType::QuotaPoints, GroupMethod::MultipleRounds, SampleLeagueWithSeason},
    {"skins_individual", CompType::Skins, GroupMethod::Individual, SampleLeagueWithSeason},
    {"skins_within", CompType::Skins, GroupMethod::WithinGroups, SampleLeagueWithSeason},
    {"match_individual", CompType::MatchPlay, GroupMethod::Individual, SampleLeagueWithSeason},
    {"match_within", CompType::MatchPlay, GroupMethod::WithinGroups, SampleLeagueWithSeason},
    {"bestball", CompType::BestBall, GroupMethod::Individual, SampleLeagueWithSeason},
};

}  // namespace quorvel::test
