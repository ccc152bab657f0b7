// quorvel-cli chart COMP N: one of the statistics charts of a player's last 20 games as JSON.

#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/command_registry.h"
#include "cli/competition_access.h"
#include "core/season/chart_series.h"

namespace quorvel::cli {
namespace {

struct ChartOptions {
    std::string file;
    int player = 0;
    int chart = 1;
};

void RunChart(CliContext& context, const ChartOptions& options)
{
    if (!context.Open(false)) {
        return;
    }
    const auto competition = OpenExistingCompetition(context, options.file, MissingCompetition::NameOnly);
    if (!competition) {
        return;
    }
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
    nlohmann::ordered_json line = nlohmann::ordered_json::array();
    for (int point = 1; point <= kChartPoints; ++point) {
        line.push_back(series.LineAt(point));
    }
    const nlohmann::ordered_json out = {
        {"chart", series.chart},
        {"title", series.title},
        {"values", series.values},
        {"mean", series.mean},
        {"line", {{"slope", series.slope}, {"intercept", series.intercept}, {"points", std::move(line)}}},
    };
    std::cout << out.dump(2) << '\n';
}

const RegisterCommand kChart([](CLI::App& program, CliContext& context) {
    auto* command = program.add_subcommand("chart", "Show a statistics chart of a player's last 20 games");
    auto options = std::make_shared<ChartOptions>();
    command->add_option("COMP", options->file, "The competition file (LEAGUE.REC)")->required();
    command->add_option("N", options->player, "The player's number (his record number, from 1)")->required();
    command
        ->add_option(
            "--chart", options->chart,
            "1 differentials (default), 2 fairways hit, 3 sand saves, 4 greens in regulation, 5 putts")
        ->check(CLI::Range(1, kChartCount));
    command->footer(
        "Output: {\"chart\": 1..5, \"title\": TEXT, \"values\": [20 numbers, the newest game first], "
        "\"mean\": NUMBER, \"line\": {\"slope\": NUMBER, \"intercept\": NUMBER, \"points\": [20 numbers]}}.\n"
        "The line is the least-squares fit over the points 1..20: intercept + slope x point.");
    command->callback([&context, options] { RunChart(context, *options); });
});

}  // namespace
}  // namespace quorvel::cli
