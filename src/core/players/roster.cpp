/*
 * Adds, edits, deletes and looks up the players of a competition file. Adding and editing share
 * ApplyEntry, which turns the typed texts into record fields; the record is then completed in
 * memory and written once, so a refusal on the way leaves the file as it was. Player numbers are
 * 1-based record positions throughout, and 0 means no player.
 */
#include "core/players/roster.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/common/box_text.h"
#include "core/common/cp1252.h"
#include "core/data/competition_file.h"
#include "core/entry/save_score.h"
#include "core/rules/handicap_rule_set.h"
#include "core/rules/recompute_net_scores.h"

namespace quorvel {

namespace {

constexpr std::size_t kPlayerNameWidth = 27;

// The order matters: the course handicap is worked out from the index stored just before it. A
// group outside the range is pulled in rather than refused: with a limit of 4, a 9 becomes 4 and a
// 0 becomes 1.
void ApplyEntry(PlayerRecord& player, const PlayerEntry& entry, const CourseRecord& course,
                const HandicapRuleSet& rules, int groupLimit)
{
    player.name = RosterName(entry.name);
    player.handicapIndex = static_cast<float>(TextValue(entry.index));
    player.courseHandicap = rules.TypedIndexCourseHandicap(player.handicapIndex, course);
    player.group = ToInt16(std::clamp(entry.group, 1, groupLimit));
    player.SetInPlay(entry.inPlay);
}

}  // namespace

// Adding 1 before halving rounds an odd limit up, so the last player gets a group too: 13 players
// give 7 groups.
int GroupLimit(int rosterLimit)
{
    return rosterLimit <= kDefaultMaxPlayers ? kFewestGroupChoices : (rosterLimit + 1) / 2;
}

std::string RosterName(std::string_view typed)
{
    std::string name = UpperCaseCp1252(TrimBlanks(typed));
    // The second trim is needed because the cut can fall just after a word and leave a blank at
    // the end. Windows-1252 has one byte per character, so cutting bytes never splits a letter.
    return std::string(TrimBlanks(std::string_view(name).substr(0, kPlayerNameWidth)));
}

std::string IndexText(float index)
{
    return fmt::format("{}", index);
}

bool NameAccepted(std::string_view typed)
{
    // This is a byte-by-byte comparison, not a numeric one: an empty name, "1" and "05" are
    // refused, while "10" and names that begin with a letter pass.
    return TrimBlanks(typed) > std::string_view("1");
}

Result<PlayerRecord> AddOrEditPlayer(RosterMode mode, const DataFolder& folder, std::string_view compFileName,
                                     int selectedPlayer, const PlayerEntry& entry, const CourseRecord& course,
                                     const SettingsRecord& settings, int compCourseNo)
{
    if (!NameAccepted(entry.name)) {
        return Error{ErrorCode::InvalidInput, kNameRefusedMessage, Reason::NameRefused};
    }
    const auto file = OpenCompetitionFile(folder, compFileName);
    const int count = file.Count();
    const HandicapRuleSet& rules = RuleSetOf(settings);
    const int groupLimit = GroupLimit(settings.RosterLimit());
    if (mode == RosterMode::Add) {
        PlayerRecord player;
        // Clearing has to come before ApplyEntry, or it would wipe the typed values.
        ClearPlayerRecord(player);
        ApplyEntry(player, entry, course, rules, groupLimit);
        player.courseNo = ToInt16(compCourseNo);
        if (player.handicapIndex != 0.0F) {
            rules.ApplyCourseHandicap(player, player.courseHandicap);
        }
        // `count` was taken before the append, so with a limit of 12 the twelfth player still fits
        // and the thirteenth is refused.
        if (count + 1 > settings.RosterLimit()) {
            return refused(kMaxPlayersMessage);
        }
        if (auto written = file.Append(player); !written) {
            return written.error();
        }
        return player;
    }
    if (selectedPlayer < 1 || selectedPlayer > count) {
        return refused(kSelectPlayerMessage, Reason::SelectPlayer);
    }
    // Editing starts from the stored record so that what the window does not hold, such as the
    // game history, is kept.
    auto player = file.Read(selectedPlayer);
    if (!player) {
        return player.error();
    }
    // Must be saved before ApplyEntry overwrites it. Changing just the name or the group leaves
    // the handicap equal, and the net scores are then not touched.
    const std::int16_t oldHandicap = player->courseHandicap;
    ApplyEntry(*player, entry, course, rules, groupLimit);
    if (player->courseHandicap != oldHandicap) {
        rules.ApplyCourseHandicap(*player, player->courseHandicap);
        RecomputeNetScores(*player, course);
    }
    if (auto written = file.Write(selectedPlayer, *player); !written) {
        return written.error();
    }
    return player;
}

Status DeletePlayer(const DataFolder& folder, std::string_view compFileName, int playerNumber)
{
    const auto file = OpenCompetitionFile(folder, compFileName);
    if (playerNumber < 1 || playerNumber > file.Count()) {
        return refused(kSelectPlayerMessage, Reason::SelectPlayer);
    }
    // Numbers fetched before this call, for instance in a RosterLine, no longer fit the players
    // after the deleted one and must be fetched again.
    return file.Delete(playerNumber, kScoresBackupName);
}

std::vector<RosterLine> RosterList(const std::vector<std::string>& names)
{
    std::vector<RosterLine> lines;
    lines.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The number is taken before sorting, so a line still leads to its record wherever it ends
        // up in the list.
        lines.push_back({std::string(TrimBlanks(names[i])), static_cast<int>(i) + 1});
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const RosterLine& a, const RosterLine& b) { return a.name < b.name; });
    return lines;
}

int FindPlayerByName(const PlayerRecords& players, std::string_view name)
{
    const std::string_view wanted = TrimBlanks(name);
    for (std::size_t i = 0; i < players.size(); ++i) {
        // Blanks at the ends are ignored but case is not: "Smith" does not find a stored "SMITH".
        if (TrimBlanks(players[i].name) == wanted) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

}  // namespace quorvel
