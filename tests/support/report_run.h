#pragma once

// Running one report selection on a fixture league, for the report tests: the text printer and a
// display grid sized for the field, and the status of the run.

#include <memory>
#include <optional>

#include "core/competitions/report_dispatch.h"
#include "core/reports/text_printer.h"
#include "league_fixture.h"

namespace quorvel::test {

struct ReportRun {
    TextPrinter printer;
    std::optional<DisplayGrid> grid;
    Status status = success();
};

// Runs the selection in print mode on the printer given.
inline Status PrintSelection(LeagueFixture& league, ReportSelection selection, Printer& printer)
{
    selection.output = OutputMode::Print;
    ReportContext context{.selection = selection,
                          .players = league.players,
                          .course = league.course,
                          .settings = league.settings,
                          .today = {2026, 12, 22},
                          .printer = &printer};
    const ReportRoute* route = FindReport(selection);
    return route == nullptr ? Status(refused("no route")) : route->run(context);
}

inline std::unique_ptr<ReportRun> RunSelection(LeagueFixture& league, const ReportSelection& selection)
{
    auto run = std::make_unique<ReportRun>();
    run->grid.emplace(static_cast<int>(league.players.size()));
    ReportContext context{.selection = selection,
                          .players = league.players,
                          .course = league.course,
                          .settings = league.settings,
                          .today = {2026, 12, 22},
                          .printer = &run->printer,
                          .grid = &*run->grid};
    const ReportRoute* route = FindReport(selection);
    if (route == nullptr) {
        run->status = refused("no route");
        return run;
    }
    run->status = route->run(context);
    return run;
}

// The sample league with fourteen stored rounds for everybody but GRACE GIBBS, a few missed (zero)
// rounds among them, and the sums the updates would have made.
inline LeagueFixture SampleLeagueWithSeason()
{
    LeagueFixture league = SampleLeague();
    constexpr int kRounds = 14;
    league.settings.seasonRoundCount = kRounds;
    for (std::size_t i = 0; i < league.players.size(); ++i) {
        PlayerRecord& p = league.players[i];
        if (p.grossScore <= 0) {
            continue;
        }
        const int n = static_cast<int>(i);
        for (int r = 0; r < kRounds; ++r) {
            if ((n + r) % 5 == 0) {
                continue;  // missed this round
            }
            const auto k = static_cast<std::size_t>(r);
            p.seasonGross[k] = 78 + (n * 7 + r * 3) % 15;
            p.seasonNet[k] = p.seasonGross[k] - p.courseHandicap;
            p.seasonCallaway[k] = static_cast<std::int16_t>(70 + (n * 5 + r) % 9);
            p.seasonHidden[k] = static_cast<std::int16_t>(68 + (n * 3 + r * 2) % 11);
            p.seasonQuotaGross[k] = static_cast<std::int16_t>(20 + (n * 4 + r) % 13);
            p.seasonQuotaNet[k] = static_cast<std::int16_t>(28 + (n * 2 + r * 3) % 12);
            p.seasonGrossSum += p.seasonGross[k];
            p.seasonNetSum += p.seasonNet[k];
            p.seasonCallawaySum = static_cast<std::int16_t>(p.seasonCallawaySum + p.seasonCallaway[k]);
            p.seasonHiddenSum = static_cast<std::int16_t>(p.seasonHiddenSum + p.seasonHidden[k]);
            p.seasonQuotaGrossSum = static_cast<std::int16_t>(p.seasonQuotaGrossSum + p.seasonQuotaGross[k]);
            p.seasonQuotaNetSum = static_cast<std::int16_t>(p.seasonQuotaNetSum + p.seasonQuotaNet[k]);
        }
    }
    return league;
}

}  // namespace quorvel::test
