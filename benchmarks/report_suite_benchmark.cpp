// Every report of the dispatch table, printed (into the text printer) and displayed (into the grid
// model), gross and net, on a generated competition: a league of 12 and the 32,767 players that the
// 16-bit record numbers allow.

#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/competitions/match_play.h"
#include "core/competitions/report_dispatch.h"
#include "core/reports/display_grid.h"
#include "core/reports/text_printer.h"

namespace quorvel {

constexpr int kLargest = 32767;

CourseRecord Course()
{
    CourseRecord course;
    course.courseName = "BENCHMARK LINKS";
    course.par = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4};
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
    settings.seasonRoundCount = 20;
    settings.roundListWrap = 26;
    return settings;
}

// Foursomes with a round each (a few out of play, a few without a score) and twenty stored rounds.
std::vector<PlayerRecord> Competition(int count, const CourseRecord& course)
{
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> overPar(-1, 3);
    std::uniform_int_distribution<int> handicap(0, 30);
    std::vector<PlayerRecord> players(static_cast<std::size_t>(count));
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
                const int strokes =
                    p.courseHandicap / 18 + (course.hcpRank[h] <= p.courseHandicap % 18 ? 1 : 0);
                p.netHoleScore[h] = static_cast<std::int16_t>(std::max(0, p.holeScore[h] - strokes));
                gross += p.holeScore[h];
                net += p.netHoleScore[h];
            }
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
    std::vector<PlayerRecord> players;

    explicit Fixture(int count) : players(Competition(count, course)) {}

    // Runs one report as the selection window's Continue does, into fresh output.
    std::size_t Run(const ReportSelection& selection)
    {
        TextPrinter printer;
        DisplayGrid grid(static_cast<int>(players.size()));
        ReportContext context{.selection = selection,
                              .players = players,
                              .course = course,
                              .settings = settings,
                              .today = {2026, 12, 22},
                              .printer = &printer,
                              .grid = &grid};
        const Status ran = FindReport(selection)->run(context);
        benchmark::DoNotOptimize(ran);
        return printer.lines().size() + static_cast<std::size_t>(grid.LastUsedRow());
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

// Match points alone at growing field sizes: the time should grow as n log n, not n squared.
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
    ->Complexity(benchmark::oNLogN)
    ->Unit(benchmark::kMillisecond);

// Each report on its own, to show which one takes the time.
void BM_Report(benchmark::State& state, ReportSelection selection, int count)
{
    Fixture& fixture = SharedFixture(count);
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixture.Run(selection));
    }
}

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
