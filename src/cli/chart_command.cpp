// quorvel-cli chart COMP N: one of the statistics charts of a player's last 20 games as JSON.

#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/command_registry.h"
#include "cli/competition_access.h"
#include "core/season/chart_series.h"

namespace quorvel::cli {
namespace {

// Holds what the parser writes for one run; `chart` starts at 1, so leaving out --chart shows the
// differentials.
struct ChartOptions {
    std::string file;
    int player = 0;
    int chart = 1;
};

// Opens the folder for reading, finds the competition, reads one record, and prints one JSON
// object. Each failure returns before anything reaches stdout, so a refused run leaves no partial
// JSON there.
void RunChart(CliContext& context, const ChartOptions& options)
{
    if (!context.Open(false)) {
        return;
    }
    const auto competition = OpenExistingCompetition(context, options.file, MissingCompetition::NameOnly);
    if (!competition) {
        return;
    }
    // Records are numbered from 1, so with 12 players 0 and 13 are refused and 12 is accepted. The
    // check comes before Read, which takes the number as a record place.
    if (options.player < 1 || options.player > competition->file.Count()) {
        context.Refuse("No player " + std::to_string(options.player) + " in " + options.file);
        return;
    }
    const auto player = competition->file.Read(options.player);  // his record alone, at its offset
    if (!player) {
        context.Refuse(player.error());
        return;
    }
    const ChartSeries series = BuildChartSeries(*player, options.chart);
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    nlohmann::ordered_json points = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < kChartPoints; ++i) {
        // A slot without a game becomes null rather than being left out, so a value's place in the
        // array still tells which game it belongs to.
        values.push_back(series.played[i] ? nlohmann::ordered_json(series.values[i]) : nullptr);
        // The line's x runs from 1 while the slots run from 0: slot 0 is x = 1 and slot 19 is x =
        // 20.
        points.push_back(series.LineAt(static_cast<int>(i) + 1));
    }
    // Stays null unless the series has a line; the points gathered above are then dropped.
    nlohmann::ordered_json line = nullptr;
    if (series.hasLine) {
        line = {{"slope", series.slope}, {"intercept", series.intercept}, {"points", std::move(points)}};
    }
    // An ordered_json keeps its keys in the order written here, which is the order the help text
    // shows.
    const nlohmann::ordered_json out = {
        {"chart", series.chart}, {"title", series.title}, {"values", std::move(values)},
        {"games", series.games}, {"mean", series.mean},   {"line", std::move(line)},
    };
    std::cout << out.dump(2) << '\n';
}

void SetUpChart(CLI::App& command, CliContext& context)
{
    // The parser fills these fields after this function has returned, so the callback's copy of
    // the shared pointer keeps them alive.
    auto options = std::make_shared<ChartOptions>();
    command.add_option("COMP", options->file, "The competition file (LEAGUE.REC)")->required();
    command.add_option("N", options->player, "The player's number (his record number, from 1)")->required();
    command
        .add_option(
            "--chart", options->chart,
            "1 differentials (default), 2 fairways hit, 3 sand saves, 4 greens in regulation, 5 putts")
        ->check(CLI::Range(1, kChartCount));
    command.footer(
        "Output: {\"chart\": 1..5, \"title\": TEXT, \"values\": [20 numbers or null, the newest game first], "
        "\"games\": N, \"mean\": NUMBER, \"line\": {\"slope\": NUMBER, \"intercept\": NUMBER, "
        "\"points\": [20 numbers]} or null}.\n"
        "A slot without a game (no score) is null and counts in neither the mean nor the line; the line is "
        "the least-squares fit over the games' points (x = 1..20) and needs two games.");
    command.callback([&context, options] { RunChart(context, *options); });
}

const RegisterCommand kChart("chart", "Show a statistics chart of a player's last 20 games", SetUpChart);

}  // namespace
}  // namespace quorvel::cli
