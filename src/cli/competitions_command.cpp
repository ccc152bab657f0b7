// quorvel-cli competitions: the competition files of the data folder.

#include <fmt/format.h>

#include <iostream>

#include "cli/command_registry.h"
#include "core/common/cp1252.h"
#include "core/data/competition_files.h"
#include "core/data/data_files.h"

namespace quorvel::cli {
namespace {

// Prints one line for each file found. An empty folder is not a refusal: it gets a hint and the
// exit status stays 0.
void RunCompetitions(CliContext& context)
{
    if (!context.Open(false)) {
        return;
    }
    const auto names = ListCompetitionFiles(context.data());
    if (names.empty()) {
        std::cout << "No competition files yet: create one with \"quorvel-cli new NAME --course N\".\n";
        return;
    }
    const CourseFile courses = OpenCourseFile(context.data());
    for (const auto& name : names) {
        auto summary = ReadCompetitionSummary(context.data(), name);
        // A file that cannot be summarized still gets its line, with the error in brackets, and
        // the listing goes on without changing the exit status.
        if (!summary) {
            std::cout << fmt::format("{:<14} ({})\n", FileNameAsUtf8(name), summary.error().message);
            continue;
        }
        // Kept when the course number is 0 or less. Otherwise the number is shown even if its
        // setting cannot be read, as in "course setting 7 (missing)".
        std::string course = "no course setting";
        if (summary->courseNo > 0) {
            auto record = courses.Read(summary->courseNo);
            course = fmt::format("course setting {} {}", summary->courseNo,
                                 record ? Cp1252ToUtf8(record->courseName) : std::string("(missing)"));
        }
        // The blank after "player" stands in for the plural "s", so the course column lines up for
        // 1 player and for 12.
        std::cout << fmt::format("{:<14} {:>2} player{}  {}\n", FileNameAsUtf8(summary->fileName),
                                 summary->playerCount, summary->playerCount == 1 ? " " : "s", course);
    }
}

void SetUpCompetitions(CLI::App& command, CliContext& context)
{
    command.footer(
        "One line per file: its name, its number of players and the course setting of its first record.");
    command.callback([&context] { RunCompetitions(context); });
}

const RegisterCommand kCompetitions("competitions", "List the competition files (*.rec)", SetUpCompetitions);

}  // namespace
}  // namespace quorvel::cli
