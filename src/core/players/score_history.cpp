/*
 * Shows a player's stored games as grid rows and applies corrections and removals to them. Each
 * filled row carries the history slot of its game, so an edit finds the right game whether the
 * rows are in slot order or sorted. EditGame ties the steps together: it reads the record, changes
 * one slot through CorrectGame or RemoveGame, recomputes the handicap and writes. CorrectGame and
 * RemoveGame change the record in memory and leave the handicap to their caller.
 */
#include "core/players/score_history.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "core/common/box_text.h"
#include "core/common/rounding.h"
#include "core/data/competition_file.h"
#include "core/entry/save_score.h"
#include "core/rules/game_history.h"
#include "core/rules/handicap_rule_set.h"
#include "core/rules/net_hole_score.h"
#include "core/rules/update_handicap.h"

namespace quorvel {

namespace {

std::string NumberOrEmpty(long value)
{
    return value == 0 ? std::string() : std::to_string(value);
}

// Scores and putts have separate counts because a game may have been entered without putts. Scores
// of 80 and 85 with putts of 30 and 0 give an average score of 82.5, shown as 82, and average
// putts of 30, not 15.
void FillAverages(const PlayerRecord& player, HistoryView& view)
{
    long scores = 0;
    int games = 0;
    long putts = 0;
    int puttGames = 0;
    for (std::size_t i = 0; i < player.histScore.size(); ++i) {
        if (player.histScore[i] > 0) {
            scores += player.histScore[i];
            ++games;
            if (player.histPutts[i] > 0) {
                putts += player.histPutts[i];
                ++puttGames;
            }
        }
    }
    // Without a game the average stays unset instead of 0, which also keeps the division away from
    // zero.
    if (games > 0) {
        view.averageScore = RoundHalfEven(static_cast<double>(scores) / games);
    }
    if (puttGames > 0) {
        view.averagePutts = RoundHalfEven(static_cast<double>(putts) / puttGames);
    }
    // This is the record's own counter, not the number of filled slots found above.
    view.gamesPlayed = player.gamesPlayed;
}

bool ValidSlot(int slot)
{
    return slot >= 0 && slot < kHistoryGames;
}

}  // namespace

std::string DifferentialText(float differential)
{
    return fmt::format("{}", differential);
}

HistoryView HistoryRows(const PlayerRecord& player)
{
    HistoryView view;
    for (int slot = 0; slot < kHistoryGames; ++slot) {
        const auto game = GameAt(player, slot);
        auto& row = view.rows[static_cast<std::size_t>(slot)];
        // An empty row still stands for its slot: a game brought from elsewhere can be typed in there.
        row.slot = slot;
        if (game.score > 0) {
            row.cells = {game.date, DifferentialText(game.differential), std::to_string(game.score),
                         std::to_string(game.putts)};
        }
    }
    FillAverages(player, view);
    return view;
}

// Sorts slot numbers rather than games, so the link back to the history is kept. Differentials of
// 14.2, 0 and 9.8 in slots 0 to 2 give slot 2 on the first row and slot 0 on the second. Equal
// differentials stay in slot order, the newer game first.
HistoryView SortedHistoryRows(const PlayerRecord& player)
{
    std::vector<int> slots;
    for (int slot = 0; slot < kHistoryGames; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        if (player.histDiff[i] != 0.0F && player.histScore[i] > 0) {
            slots.push_back(slot);
        }
    }
    std::stable_sort(slots.begin(), slots.end(), [&player](int a, int b) {
        return player.histDiff[static_cast<std::size_t>(a)] < player.histDiff[static_cast<std::size_t>(b)];
    });
    // Rows after the last sorted game keep their default slot of -1, which EditGame refuses; an
    // empty row can take a new game in the slot order view but not here.
    HistoryView view;
    for (std::size_t row = 0; row < slots.size(); ++row) {
        const auto game = GameAt(player, slots[row]);
        view.rows[row] = {slots[row],
                          {game.date, DifferentialText(game.differential), NumberOrEmpty(game.score),
                           NumberOrEmpty(game.putts)}};
    }
    // Averages come from the record, not from the sorted rows, so a game left out for its 0
    // differential still counts and both views show the same figures.
    FillAverages(player, view);
    return view;
}

// Both refusals come before the first change, so a refused call leaves the record untouched. The
// games count is not altered here.
Status CorrectGame(PlayerRecord& player, int slot, int score, int putts, const CourseRecord& course,
                   const HandicapRuleSet& rules)
{
    if (!ValidSlot(slot)) {
        return refused(kNoGameOnRowMessage, Reason::NoGameOnRow);
    }
    if (course.slope[kTotal] == 0) {
        return refused(kEnterCourseFirstMessage);
    }
    auto game = GameAt(player, slot);
    game.score = ToInt16(score);
    game.putts = ToInt16(putts);
    // The rules see the record with the old game still in its slot; the corrected one goes in with
    // the next call.
    game.differential = rules.CorrectedDifferential(player, score, course);
    SetGameAt(player, slot, game);
    return success();
}

Status RemoveGame(PlayerRecord& player, int slot)
{
    if (!ValidSlot(slot)) {
        return refused(kNoGameOnRowMessage, Reason::NoGameOnRow);
    }
    RemoveGameAt(player, slot);
    // The count is held at 0, so removing a game from a record that counts none does not make it
    // negative.
    player.gamesPlayed = ToInt16(std::max(player.gamesPlayed - 1, 0));
    return success();
}

Result<PlayerRecord> EditGame(const DataFolder& folder, std::string_view compFileName, int playerNumber,
                              const HistoryRow& row, std::string_view scoreText, std::string_view puttsText,
                              const CourseRecord& course, const SettingsRecord& settings)
{
    const auto file = OpenCompetitionFile(folder, compFileName);
    if (playerNumber < 1 || playerNumber > file.Count()) {
        return refused(kSelectPlayerMessage, Reason::SelectPlayer);
    }
    auto player = file.Read(playerNumber);
    if (!player) {
        return player.error();
    }
    // The row names its slot. A score typed on an empty row puts a game there; removing a game needs
    // one to be there.
    const bool correction = !TrimBlanks(scoreText).empty();
    // The slot check must stay first: it keeps a slot of -1 from being used as an index in the
    // second half.
    if (!ValidSlot(row.slot) || (!correction && player->histScore[static_cast<std::size_t>(row.slot)] <= 0)) {
        return refused(kNoGameOnRowMessage, Reason::NoGameOnRow);
    }
    // A blank score box and a "0" differ: "0" keeps the slot with a score of 0, while blank closes
    // the gap by moving the older games up.
    const Status changed = correction ? CorrectGame(*player, row.slot, TextInteger(scoreText),
                                                    TextInteger(puttsText), course, RuleSetOf(settings))
                                      : RemoveGame(*player, row.slot);
    if (!changed) {
        return changed.error();
    }
    // Runs after the slot has changed, so the handicap reflects the edited history, and before the
    // write, so history and handicap reach the file together.
    UpdateHandicap(*player, HandicapUpdate::Recompute, course, settings, CalendarDate{});
    if (auto written = file.Write(playerNumber, *player); !written) {
        return written.error();
    }
    return player;
}

}  // namespace quorvel
