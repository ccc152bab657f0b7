#pragma once

#include <optional>
#include <string>

#include "cli/cli_context.h"
#include "core/data/competition_file.h"
#include "core/data/course_record.h"
#include "core/data/player_record.h"

namespace quorvel::cli {

// An existing competition file of the data folder, by its name as typed (".REC" may be left off).
struct OpenedCompetition {
    std::string name;  // the file's name in the folder
    CompetitionFile file;
};

// Refuses (and returns nothing) when the name is not a bare name or there is no such file.
std::optional<OpenedCompetition> OpenExistingCompetition(CliContext& context, const std::string& typed);

// The course setting attached to the competition (record 1's course number), or the one given when the
// competition has no players yet. Refuses when there is none or it is not in the course file.
std::optional<CourseRecord> AttachedCourse(CliContext& context, const OpenedCompetition& competition,
                                           int courseNumberIfEmpty = 0);

// The course setting number attached to the competition: record 1's, 0 when the file is empty.
int AttachedCourseNumber(const OpenedCompetition& competition);

// Player `number` of the competition; refuses with "Select a Player" when there is none.
std::optional<PlayerRecord> ReadPlayer(CliContext& context, const OpenedCompetition& competition, int number);

// A record's name for the terminal.
std::string ShownName(const PlayerRecord& player);

}  // namespace quorvel::cli
