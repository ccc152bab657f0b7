// quorvel-bench-league FOLDER PLAYERS: a data folder for timing the commands: the generated course as
// setting 1, settings that allow the largest roster, and LEAGUE.REC with PLAYERS players.

#include <charconv>
#include <iostream>
#include <string_view>

#include "core/data/competition_file.h"
#include "core/data/data_files.h"
#include "generated_league.h"

namespace quorvel {
namespace {

Status MakeLeague(const DataFolder& folder, int count)
{
    auto opened = OpenDataFiles(folder);
    if (!opened) {
        return opened.error();
    }
    // The settings of a first start with the generated competition settings and room for any field.
    const SettingsRecord generated = bench::Settings();
    SettingsRecord settings = opened->settings;
    settings.hcpMultiplier = generated.hcpMultiplier;
    settings.hiddenHoles = generated.hiddenHoles;
    settings.pointAllowance = generated.pointAllowance;
    settings.seasonRoundCount = generated.seasonRoundCount;
    settings.roundListWrap = generated.roundListWrap;
    settings.SetTipsShown(false);
    settings.maxPlayers = kMostMaxPlayers;
    if (auto written = WriteSettings(folder, settings); !written) {
        return written;
    }
    const CourseRecord course = bench::Course();
    if (auto written = OpenCourseFile(folder).WriteAll({{course}, {}}); !written) {
        return written;
    }
    auto players = bench::Competition(count, course);
    bench::AddGameHistory(players);
    return OpenCompetitionFile(folder, "LEAGUE.REC").WriteAll({std::move(players), {}});
}

}  // namespace
}  // namespace quorvel

int main(int argc, char** argv)
{
    int count = 0;
    const std::string_view players = argc == 3 ? argv[2] : "";
    const auto parsed = std::from_chars(players.data(), players.data() + players.size(), count);
    if (argc != 3 || parsed.ec != std::errc() || count < 1 || count > quorvel::kMostMaxPlayers) {
        std::cerr << "usage: quorvel-bench-league FOLDER PLAYERS (1..32767)\n";
        return 2;
    }
    const quorvel::DataFolder folder{std::filesystem::path(argv[1])};
    if (auto made = quorvel::MakeLeague(folder, count); !made) {
        std::cerr << made.error().message << '\n';
        return 1;
    }
    return 0;
}
