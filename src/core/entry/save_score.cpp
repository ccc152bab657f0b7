/*
 * Puts an entered round into a player's record, or clears it, and writes the record back to the
 * competition file. SaveScore reads the record, lets EnterRound work on it in memory, and writes
 * it when the outcome is Saved. ClearScore follows the same path with EraseCurrentRound in the
 * middle. A player number out of range or a failed read ends either one before anything is
 * written.
 */
#include "core/entry/save_score.h"

#include "core/common/box_text.h"
#include "core/data/competition_file.h"
#include "core/rules/countback.h"
#include "core/rules/game_history.h"
#include "core/rules/update_handicap.h"

namespace quorvel {

namespace {

// The first hole of a started nine (one whose first hole has a score) that has no score; 0 if none.
int FirstEmptyHoleOfStartedNine(const HoleArray& holes)
{
    // Indexes 0 and 9 are holes 1 and 10. Scores on holes 1 to 4 and 6 give 5, the first gap.
    for (const std::size_t first : {std::size_t{0}, std::size_t{9}}) {
        // A nine whose first hole is empty counts as not started, even if later holes have scores.
        if (holes[first] <= 0) {
            continue;
        }
        for (std::size_t i = first; i < first + 9; ++i) {
            if (holes[i] == 0) {
                return static_cast<int>(i) + 1;
            }
        }
    }
    return 0;
}

Result<PlayerRecord> ReadSelectedPlayer(const CompetitionFile& file, int playerNumber)
{
    // Record numbers start at 1, so 0, meaning no player selected, is refused here along with
    // numbers past the end.
    if (playerNumber < 1 || playerNumber > file.Count()) {
        return refused(kSelectPlayerMessage, Reason::SelectPlayer);
    }
    return file.Read(playerNumber);
}

}  // namespace

SaveOutcome EnterRound(PlayerRecord player, const EntryValues& entry, const SettingsRecord& settings,
                       const CourseRecord& course, const CalendarDate& today, RoundEntry kind)
{
    SaveOutcome outcome;
    // A total of 0 is no round: saving it would put an empty game into the history.
    if (TextValue(entry.total) <= 0) {
        // The outcome keeps its initial kind, and the record goes back unchanged.
        outcome.record = std::move(player);
        return outcome;
    }
    HoleArray holes{};
    for (std::size_t i = 0; i < holes.size(); ++i) {
        // A negative entry becomes 0, which counts as no score in the check below.
        holes[i] = std::max<std::int16_t>(TextInteger(entry.holes[i]), 0);
    }
    // Checked before any field is set, so an incomplete nine hands the record back as it came.
    if (const int empty = FirstEmptyHoleOfStartedNine(holes); empty != 0) {
        outcome.kind = SaveOutcome::Kind::IncompleteNine;
        outcome.emptyHole = empty;
        outcome.record = std::move(player);
        return outcome;
    }
    player.netScore = TextValue(entry.net);
    player.fairways = TextInteger(entry.statistics[kFairwaysBox]);
    player.sandSaves = TextInteger(entry.statistics[kSandSavesBox]);
    player.greens = TextInteger(entry.statistics[kGreensBox]);
    player.putts = TextInteger(entry.statistics[kPuttsBox]);
    player.grossScore = TextValue(entry.total);
    player.holeScore = holes;
    for (std::size_t i = 0; i < holes.size(); ++i) {
        // A hole without a score gets a net score of 0, whatever netHoleWork still holds for it.
        player.netHoleScore[i] = holes[i] > 0 ? entry.netHoleWork[i] : std::int16_t{0};
    }
    // Gets nothing but the record, so the round's scores must already be stored in it.
    SubtractCountback(player);
    const bool correction = kind == RoundEntry::Correction;
    if (settings.HandicapsCalculated()) {
        // A first history score of 0 means there is no game to replace; the correction is then
        // added like a new round.
        const bool replacesGame = correction && player.histScore[0] != 0;
        // Copied before the removal below, which takes this game out of the history.
        const std::string playedOn = player.histDate[0];
        if (replacesGame) {
            RemoveGameAt(player, 0);
        }
        // The old game has to be gone by now, or the corrected round would stand in the history
        // twice.
        UpdateHandicap(player, HandicapUpdate::AddRound, course, settings, today);
        if (replacesGame) {
            // A correction keeps the day the round was played instead of today's. This relies on
            // the game just added being at index 0.
            player.histDate[0] = playedOn;
        }
    }
    // A correction concerns a round already counted. ToInt16 stops the count at 32,767 instead of
    // letting it wrap.
    if (!correction) {
        player.gamesPlayed = ToInt16(player.gamesPlayed + 1);
    }
    outcome.kind = SaveOutcome::Kind::Saved;
    outcome.record = std::move(player);
    return outcome;
}

Result<SaveOutcome> SaveScore(const DataFolder& folder, std::string_view compFileName, int playerNumber,
                              const EntryValues& entry, const SettingsRecord& settings,
                              const CourseRecord& course, const CalendarDate& today, RoundEntry kind)
{
    const auto file = OpenCompetitionFile(folder, compFileName);
    auto player = ReadSelectedPlayer(file, playerNumber);
    if (!player) {
        return player.error();
    }
    auto outcome = EnterRound(std::move(player.value()), entry, settings, course, today, kind);
    // For the other kinds the file stays untouched, and the caller learns the reason from the
    // outcome.
    if (outcome.kind == SaveOutcome::Kind::Saved) {
        if (auto written = file.Write(playerNumber, outcome.record); !written) {
            return written.error();
        }
    }
    return outcome;
}

// Empties the scores and statistics of the current round. The game history and gamesPlayed are
// left alone, so clearing does not take back a round already counted.
void EraseCurrentRound(PlayerRecord& player)
{
    player.holeScore.fill(0);
    player.netHoleScore.fill(0);
    player.grossScore = 0;
    player.netScore = 0;
    player.putts = 0;
    player.sandSaves = 0;
    player.greens = 0;
    player.fairways = 0;
}

Result<PlayerRecord> ClearScore(const DataFolder& folder, std::string_view compFileName, int playerNumber)
{
    const auto file = OpenCompetitionFile(folder, compFileName);
    auto player = ReadSelectedPlayer(file, playerNumber);
    if (!player) {
        return player.error();
    }
    EraseCurrentRound(*player);
    if (auto written = file.Write(playerNumber, *player); !written) {
        return written.error();
    }
    // Hands back the record as just written, so the caller need not read it again.
    return player;
}

}  // namespace quorvel
