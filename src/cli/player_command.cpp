// quorvel-cli player add|edit|delete: the "Add/Edit Player" window's Add, Edit and Delete.

#include <fmt/format.h>

#include <iostream>

#include "cli/command_registry.h"
#include "cli/competition_access.h"
#include "cli/typed_text.h"
#include "cli/value_checks.h"
#include "core/common/box_text.h"
#include "core/common/cp1252.h"
#include "core/players/roster.h"
#include "core/rules/handicap_rule_set.h"

namespace quorvel::cli {
namespace {

// The options of all three subcommands in one place. The optional fields stay empty when not
// typed, which lets RunAdd fill in a default and RunEdit the player's stored value; for the name,
// nameGiven tells the same.
struct PlayerOptions {
    std::string competition;
    int number = 0;
    std::string name;
    std::optional<std::string> index;
    std::optional<int> group;
    std::optional<std::string> inPlay;
    int course = 0;
    bool nameGiven = false;
};

// Shows the record that AddOrEditPlayer returned, not the options typed, so the line includes the
// course handicap, which no option sets.
void Report(const char* done, int number, const PlayerRecord& p)
{
    std::cout << fmt::format("{} player {}: {}, index {:.1f}, course handicap {}, group {}, in play {}\n",
                             done, number, ShownName(p), p.handicapIndex, p.courseHandicap, p.group,
                             p.inPlay);
}

// Values the roster window takes: a group number it offers under the settings' roster limit, an
// index in the range of the handicap rules, and a name the file can store.
bool ValuesAccepted(CliContext& context, const PlayerOptions& o, bool nameGiven)
{
    // Needs the opened settings, so the callers run OpenCommandTarget first. Only the upper bound
    // is tested here: the parser has already refused a group below 1 through the range in
    // AddValueOptions.
    const int limit = GroupLimit(context.opened.settings.RosterLimit());
    if (o.group && *o.group > limit) {
        context.Refuse(fmt::format("The group must be a number from 1 to {}", limit));
        return false;
    }
    if (o.index) {
        const IndexRange range = RuleSetOf(context.opened.settings).TypedIndexRange();
        if (!CheckRange(context, "--index", TextValue(*o.index), range.lowest, range.highest)) {
            return false;
        }
    }
    // StoredName is called only for its verdict; the entry converts the name itself. An edit
    // without --name skips the test, as o.name is then empty and unused.
    return !nameGiven || StoredName(context, o.name).has_value();
}

void RunAdd(CliContext& context, const PlayerOptions& o)
{
    // No player number is passed, since the player does not exist yet. The course option goes
    // along for a competition that has no players.
    const auto target = OpenCommandTarget(context, Access::Write, o.competition, std::nullopt, o.course);
    if (!target || !ValuesAccepted(context, o, true)) {
        return;
    }
    const auto* competition = &target->competition;
    const auto* course = &target->course;
    // Once the competition has players, its attached course number counts and --course is ignored;
    // with none, the option decides.
    const int courseNo = competition->file.Count() > 0 ? AttachedCourseNumber(*competition) : o.course;
    // Without options the new player goes into group 1 and is in play. The parser lets only Y and
    // N through, so any typed value other than Y means N.
    const PlayerEntry entry{Utf8ToCp1252(o.name), o.index.value_or(""), o.group.value_or(1),
                            o.inPlay.value_or("Y") == "Y"};
    const auto added = AddOrEditPlayer(RosterMode::Add, context.data(), competition->name, 0, entry, *course,
                                       context.opened.settings, courseNo);
    if (!added) {
        context.Refuse(added.error());
        return;
    }
    Report("Added", competition->file.Count(), *added);
}

void RunEdit(CliContext& context, const PlayerOptions& o)
{
    const auto target = OpenCommandTarget(context, Access::Write, o.competition, o.number, kAttachedCourse);
    if (!target || !ValuesAccepted(context, o, o.nameGiven)) {
        return;
    }
    const auto* competition = &target->competition;
    const auto* player = &target->player;
    const auto* course = &target->course;
    // Each value not typed is taken from the stored record, so --group 2 alone passes the old
    // name, index and in-play flag on with the new group. The index goes through IndexText because
    // the entry holds it as typed text, and only a typed name is converted from UTF-8.
    const PlayerEntry entry{o.nameGiven ? Utf8ToCp1252(o.name) : std::string(player->name),
                            o.index.value_or(IndexText(player->handicapIndex)),
                            o.group.value_or(player->group), o.inPlay ? *o.inPlay == "Y" : player->InPlay()};
    const auto edited = AddOrEditPlayer(RosterMode::Edit, context.data(), competition->name, o.number, entry,
                                        *course, context.opened.settings, AttachedCourseNumber(*competition));
    if (!edited) {
        context.Refuse(edited.error());
        return;
    }
    Report("Edited", o.number, *edited);
}

void RunDelete(CliContext& context, const PlayerOptions& o)
{
    // No course is given here, unlike for add and edit: a deletion computes no course handicap
    // from the command's values.
    const auto target = OpenCommandTarget(context, Access::Write, o.competition, o.number);
    if (!target) {
        return;
    }
    const auto* competition = &target->competition;
    const auto* player = &target->player;
    if (!context.Check(DeletePlayer(context.data(), competition->name, o.number))) {
        return;
    }
    // Reached only after the deletion succeeded. The name comes from the target opened before it,
    // since the number may by now belong to the player who moved up.
    std::cout << fmt::format("Deleted player {}: {} and his games; the previous file is kept as {}\n",
                             o.number, ShownName(*player), kScoresBackupName);
}

// Binds the options that add and edit share straight to the fields of `o`, which must therefore
// outlive the parse; the subcommands' callbacks hold it. The range for --group is only the widest
// one possible, as the settings are not open while options are parsed. ValuesAccepted applies the
// actual limit afterwards.
void AddValueOptions(CLI::App* command, PlayerOptions& o)
{
    command
        ->add_option("--group", o.group,
                     "Group number: 1..4, or up to half the roster limit when it is above 12 (players "
                     "of a 2-, 3- or 4-some share it)")
        ->check(CLI::Range(1, kMostMaxPlayers));
    command->add_option("--in-play", o.inPlay, "Y: the player takes part in competitions, N: not")
        ->check(CLI::IsMember({"Y", "N"}));
}

void SetUpPlayer(CLI::App& command, CliContext& context)
{
    // Exactly one of add, edit and delete must follow; player alone is a parse error, which main
    // turns into exit status 2.
    command.require_subcommand(1);
    // One set of options serves all three subcommands, as only one of them runs. Each callback
    // copies the shared pointer, which keeps the values alive after this function returns.
    auto o = std::make_shared<PlayerOptions>();

    auto* add = command.add_subcommand(
        "add", "Add a player (at most 12 per competition unless the maxPlayers setting says otherwise)");
    add->add_option("COMP", o->competition, "Competition file")->required();
    add->add_option("NAME", o->name, "Name of the player (stored in upper case)")->required();
    add->add_option("--index", o->index, "Handicap index, e.g. 12.5")
        ->required()
        ->check(TypedAs(KeyMode::Decimal, "a handicap index"));
    add->add_option(
        "--course", o->course,
        "Course setting number, for a competition that has no players yet (otherwise the one attached)");
    AddValueOptions(add, *o);
    add->callback([&context, o] { RunAdd(context, *o); });

    auto* edit = command.add_subcommand("edit", "Change a player's name, index, group or in-play flag");
    edit->add_option("COMP", o->competition, "Competition file")->required();
    edit->add_option("N", o->number, "Player number")->required();
    // The extra callback records that --name was typed, since the plain string cannot tell an
    // empty name from none. It runs before the subcommand's own callback, so RunEdit finds the
    // flag set.
    edit->add_option("--name", o->name, "New name")->each([o](const std::string&) { o->nameGiven = true; });
    edit->add_option("--index", o->index, "New handicap index")
        ->check(TypedAs(KeyMode::Decimal, "a handicap index"));
    AddValueOptions(edit, *o);
    edit->footer(
        "Values not given stay as they are. A new course handicap recomputes the current round's net "
        "scores.");
    edit->callback([&context, o] { RunEdit(context, *o); });

    auto* remove = command.add_subcommand("delete", "Delete a player with all his games");
    remove->add_option("COMP", o->competition, "Competition file")->required();
    remove->add_option("N", o->number, "Player number (the later players move up one number)")->required();
    remove->callback([&context, o] { RunDelete(context, *o); });
}

const RegisterCommand kPlayer("player", "Add, edit or delete a player of a competition", SetUpPlayer);

}  // namespace
}  // namespace quorvel::cli
