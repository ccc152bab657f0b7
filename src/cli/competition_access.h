#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/cli_context.h"
#include "core/data/competition_file.h"
#include "core/data/course_record.h"
#include "core/data/data_folder.h"
#include "core/data/player_record.h"

namespace quorvel::cli {

// The competition a command names: the name the file system holds for the file typed (in any case,
// ".REC" may be left off) when it exists, else the name a new competition of that name gets ("leaguenight" ->
// LEAGUENI.REC). For the commands that hand the name on.
std::string CompetitionArgument(const DataFolder& folder, const std::string& typed);

// An existing competition file of the data folder, by its name as typed (".REC" may be left off).
struct OpenedCompetition {
    std::string name;  // the file's name in the folder, as the file system holds it
    CompetitionFile file;
};

// How a missing competition reads: "No competition file X in FOLDER", or without the folder.
enum class MissingCompetition { NameAndFolder, NameOnly };

// Refuses (and returns nothing) when the name is not a bare name or there is no such file.
std::optional<OpenedCompetition> OpenExistingCompetition(
    CliContext& context, const std::string& typed,
    MissingCompetition missing = MissingCompetition::NameAndFolder);

// The course setting attached to the competition (record 1's course number), or the one given when the
// competition has no players yet. Refuses when there is none or it is not in the course file.
std::optional<CourseRecord> AttachedCourse(CliContext& context, const OpenedCompetition& competition,
                                           int courseNumberIfEmpty = 0);

// The course setting number attached to the competition: record 1's, 0 when the file is empty.
int AttachedCourseNumber(const OpenedCompetition& competition);

// Player `number` of the competition; refuses with "Select a Player" when there is none.
std::optional<PlayerRecord> ReadPlayer(CliContext& context, const OpenedCompetition& competition, int number);

// What a command about one competition starts with: the data folder opened (for writing or reading),
// the competition, and as asked player `player` and the attached course setting (`course` holds the
// setting a competition without players takes, kAttachedCourse for none). Each step refuses on the
// terminal as it fails.
enum class Access { Read, Write };
inline constexpr int kAttachedCourse = 0;
struct CommandTarget {
    OpenedCompetition competition;
    PlayerRecord player;  // when asked
    CourseRecord course;  // when asked
};
std::optional<CommandTarget> OpenCommandTarget(CliContext& context, Access access,
                                               const std::string& competition,
                                               std::optional<int> player = std::nullopt,
                                               std::optional<int> course = std::nullopt);

// A record's name for the terminal.
std::string ShownName(const PlayerRecord& player);

}  // namespace quorvel::cli
