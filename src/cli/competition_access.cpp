/*
 * Turns the competition, player and course named on a command line into opened files and records.
 * OpenCommandTarget chains the steps, and commands can also call them singly. The steps that take
 * the context report their own refusal through it and return nothing, so a caller just returns.
 * They read the folder through the context, so it has to be open before them.
 */
#include "cli/competition_access.h"

#include <fmt/format.h>

#include <filesystem>
#include <vector>

#include "core/common/cp1252.h"
#include "core/data/competition_files.h"
#include "core/data/data_files.h"
#include "core/entry/save_score.h"

namespace quorvel::cli {

namespace {

// The names a typed competition may stand for, as they are tried: "league" is LEAGUE or LEAGUE.REC; a
// name with a dot is the file of that name alone.
std::vector<std::string> NamesToTry(const std::string& typed)
{
    // A dot anywhere stops the ending from being added: "league.old" is tried as it stands, never
    // as "league.old.REC".
    if (typed.find('.') != std::string::npos) {
        return {typed};
    }
    return {typed, typed + ".REC"};
}

}  // namespace

// Looks for an existing file first, so a name already in use is not turned into a new one. If the
// name cannot be completed either, the typed text comes back unchanged and the caller has to deal
// with it.
std::string CompetitionArgument(const DataFolder& folder, const std::string& typed)
{
    for (const auto& name : NamesToTry(typed)) {
        if (CompetitionFileExists(folder, name)) {
            return folder.Resolve(name).filename().string();
        }
    }
    auto completed = CompleteCompetitionName(typed);
    return completed ? *completed : typed;
}

std::optional<OpenedCompetition> OpenExistingCompetition(CliContext& context, const std::string& typed,
                                                         MissingCompetition missing)
{
    if (auto valid = ValidateBareName(typed); !valid) {
        context.Refuse(valid.error());
        return std::nullopt;
    }
    for (const auto& name : NamesToTry(typed)) {
        auto path = FindCompetitionFile(context.data(), name);
        if (path) {
            return OpenedCompetition{path->filename().string(), CompetitionFile(*path)};
        }
        // Only "not found" moves on to the next name. Another error stops the search, so that it
        // isn't reported as a missing file.
        if (path.error().reason != Reason::PathNotFound) {
            context.Refuse(path.error());
            return std::nullopt;
        }
    }
    context.Refuse(missing == MissingCompetition::NameAndFolder
                       ? fmt::format("No competition file {} in {}", typed, context.data().root().string())
                       : fmt::format("No competition file {}", typed));
    return std::nullopt;
}

// Gives 0 also when record 1 cannot be read, so 0 does not prove that the file is empty.
int AttachedCourseNumber(const OpenedCompetition& competition)
{
    if (competition.file.Count() < 1) {
        return 0;
    }
    const auto first = competition.file.Read(1);
    return first ? first->courseNo : 0;
}

std::optional<CourseRecord> AttachedCourse(CliContext& context, const OpenedCompetition& competition,
                                           int courseNumberIfEmpty)
{
    int number = AttachedCourseNumber(competition);
    // With no players the number given decides. With players, record 1 decides and the number
    // given may only confirm it: if record 1 holds 2, then 0 or 2 yields setting 2 and 3 is
    // refused.
    if (competition.file.Count() == 0) {
        number = courseNumberIfEmpty;
    } else if (courseNumberIfEmpty != 0 && courseNumberIfEmpty != number) {
        context.Refuse(
            fmt::format("{} is attached to course setting {}", FileNameAsUtf8(competition.name), number));
        return std::nullopt;
    }
    // Reached with 0 when, for instance, the competition has no players and the caller named no
    // setting.
    if (number < 1) {
        context.Refuse(fmt::format("No course setting is attached to {}", FileNameAsUtf8(competition.name)));
        return std::nullopt;
    }
    const auto courses = OpenCourseFile(context.data());
    if (number > courses.Count()) {
        context.Refuse(fmt::format("Course setting {} is not in {}", number, kCoursesFileName));
        return std::nullopt;
    }
    auto course = courses.Read(number);
    if (!course) {
        context.Refuse(course.error());
        return std::nullopt;
    }
    return std::move(course.value());
}

std::optional<PlayerRecord> ReadPlayer(CliContext& context, const OpenedCompetition& competition, int number)
{
    if (number < 1 || number > competition.file.Count()) {
        context.Refuse(kSelectPlayerMessage);
        return std::nullopt;
    }
    auto player = competition.file.Read(number);
    if (!player) {
        context.Refuse(player.error());
        return std::nullopt;
    }
    return std::move(player.value());
}

// The folder is opened first because the later steps read from it. One failed step drops the whole
// target, so a caller never gets one that is only partly filled.
std::optional<CommandTarget> OpenCommandTarget(CliContext& context, Access access,
                                               const std::string& competitionName, std::optional<int> player,
                                               std::optional<int> course)
{
    if (!context.Open(access == Access::Write)) {
        return std::nullopt;
    }
    auto competition = OpenExistingCompetition(context, competitionName);
    if (!competition) {
        return std::nullopt;
    }
    CommandTarget target{std::move(*competition), {}, {}};
    if (player) {
        auto read = ReadPlayer(context, target.competition, *player);
        if (!read) {
            return std::nullopt;
        }
        target.player = std::move(*read);
    }
    // Tests whether a course was asked for, not its number: kAttachedCourse is 0 and still enters
    // here, while nullopt leaves target.course at its defaults.
    if (course) {
        auto attached = AttachedCourse(context, target.competition, *course);
        if (!attached) {
            return std::nullopt;
        }
        target.course = std::move(*attached);
    }
    return target;
}

// Names are stored in Windows-1252, so they are converted to UTF-8 for printing.
std::string ShownName(const PlayerRecord& player)
{
    return Cp1252ToUtf8(player.name);
}

}  // namespace quorvel::cli
