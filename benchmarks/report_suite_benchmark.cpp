// Every report of the dispatch table, printed (into the text printer) and displayed (into the grid
// model), gross and net, on a generated competition: a league of 12 and the 32,767 players that the
// 16-bit record numbers allow.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "core/competitions/match_play.h"
#include "core/competitions/report_dispatch.h"
#include "core/reports/display_grid.h"
#include "core/reports/grid_csv.h"
#include "core/reports/grid_json.h"
#include "core/reports/text_printer.h"
#include "generated_league.h"

namespace quorvel {

using bench::Competition;
using bench::Course;
using bench::Settings;

constexpr int kLargest = 32767;

// One selection of the suite: a route with a sort basis and an output mode it serves.
std::vector<ReportSelection> Suite()
{
    std::vector<ReportSelection> selections;
    for (const auto& route : ReportRoutes()) {
        for (const auto basis : {SortBasis::Gross, SortBasis::Net}) {
            for (const auto output : {OutputMode::Print, OutputMode::Display}) {
                const ReportSelection selection{route.compType, route.groupMethod, basis, output};
                if (route.Serves(selection)) {
                    selections.push_back(selection);
                }
            }
        }
    }
    return selections;
}

struct Fixture {
    CourseRecord course = Course();
    SettingsRecord settings = Settings();
    PlayerRecords players;

    explicit Fixture(int count) : players(Competition(count, course)) {}

    // Runs one report as the selection window's Continue does, into fresh output.
    std::size_t Run(const ReportSelection& selection)
    {
        TextPrinter printer;
        printer.ExpectLines(kMostPrintedLinesAPlayer * players.size());  // as the report runner does
        DisplayGrid grid(static_cast<int>(players.size()));
        return Run(selection, printer, grid);
    }

    std::size_t Run(const ReportSelection& selection, TextPrinter& printer, DisplayGrid& grid)
    {
        ReportContext context{.selection = selection,
                              .players = players,
                              .course = course,
                              .settings = settings,
                              .today = {2026, 12, 22},
                              .printer = &printer,
                              .grid = &grid};
        const Status ran = FindReport(selection)->run(context);
        benchmark::DoNotOptimize(ran);
        return printer.lineCount() + static_cast<std::size_t>(grid.LastUsedRow());
    }
};

Fixture& SharedFixture(int count)
{
    // Built once per size: generating the players is not what is measured.
    static std::map<int, Fixture> fixtures;
    return fixtures.try_emplace(count, count).first->second;
}

void BM_ReportSuite(benchmark::State& state)
{
    Fixture& fixture = SharedFixture(static_cast<int>(state.range(0)));
    const auto suite = Suite();
    std::size_t output = 0;
    for (auto _ : state) {
        for (const auto& selection : suite) {
            output += fixture.Run(selection);
        }
    }
    state.counters["reports"] = static_cast<double>(suite.size());
    state.counters["lines+rows"] =
        benchmark::Counter(static_cast<double>(output), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ReportSuite)->Arg(12)->Arg(kLargest)->Unit(benchmark::kMillisecond);

// What every run pays before its report writes a line: the empty grid of 3 x 32,767 + 2 rows.
void BM_EmptyOutput(benchmark::State& state)
{
    for (auto _ : state) {
        TextPrinter printer;
        DisplayGrid grid(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(grid.RowCount());
    }
}
BENCHMARK(BM_EmptyOutput)->Arg(12)->Arg(kLargest)->Unit(benchmark::kMillisecond);

// Match points alone at growing field sizes: the time should grow in proportion to the field, not as
// its square.
void BM_MatchPlayPoints(benchmark::State& state)
{
    Fixture& fixture = SharedFixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ScoreMatchPlay(fixture.players, SortBasis::Gross, false));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MatchPlayPoints)
    ->RangeMultiplier(2)
    ->Range(4096, 16384)
    ->Arg(kLargest)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// Each report on its own, to show which one takes the time.
void BM_Report(benchmark::State& state, ReportSelection selection, int count)
{
    Fixture& fixture = SharedFixture(count);
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixture.Run(selection));
    }
}

// The display grid of a report turned into the text the command line writes (CSV or JSON).
void BM_GridText(benchmark::State& state, ReportSelection selection, std::string (*text)(const DisplayGrid&))
{
    Fixture& fixture = SharedFixture(kLargest);
    TextPrinter printer;
    DisplayGrid grid(kLargest);
    fixture.Run(selection, printer, grid);
    for (auto _ : state) {
        benchmark::DoNotOptimize(text(grid));
    }
}
BENCHMARK_CAPTURE(BM_GridText, BestBallTotalsCsv,
                  ReportSelection{CompType::BestBall, GroupMethod::GroupTotals, SortBasis::Net,
                                  OutputMode::Display},
                  GridCsvListing)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GridText, QuotaWithinGroupsJson,
                  ReportSelection{CompType::QuotaPoints, GroupMethod::WithinGroups, SortBasis::Net,
                                  OutputMode::Display},
                  GridJson)
    ->Unit(benchmark::kMillisecond);

std::string ReportName(const ReportSelection& selection)
{
    std::string name = FindReport(selection)->name;
    for (auto& c : name) {
        c = c == ' ' ? '_' : c;
    }
    std::string group(GroupMethodCaption(selection.groupMethod));
    for (auto& c : group) {
        c = c == ' ' ? '_' : c;
    }
    return name + "/" + group + (selection.sortBasis == SortBasis::Gross ? "_gross" : "_net") +
           (selection.output == OutputMode::Print ? "_print" : "_display");
}

}  // namespace quorvel

// The per-report benchmarks are registered here, once the dispatch table exists.
int main(int argc, char** argv)
{
    for (const auto& selection : quorvel::Suite()) {
        benchmark::RegisterBenchmark(("BM_Report/" + quorvel::ReportName(selection)).c_str(),
                                     quorvel::BM_Report, selection, quorvel::kLargest)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
