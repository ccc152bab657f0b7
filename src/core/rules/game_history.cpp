/*
 * Moves whole games between the slots of a player's parallel history arrays, with slot 0 the
 * newest. Shifting goes through GameAt and SetGameAt, so a game's fields stay together.
 */
#include "core/rules/game_history.h"

namespace quorvel {

HistoryGame GameAt(const PlayerRecord& player, int slot)
{
    const auto i = static_cast<std::size_t>(slot);
    return {player.histScore[i],     player.histDiff[i],   player.histDate[i],    player.histPutts[i],
            player.histSandSaves[i], player.histGreens[i], player.histFairways[i]};
}

void SetGameAt(PlayerRecord& player, int slot, const HistoryGame& game)
{
    const auto i = static_cast<std::size_t>(slot);
    player.histScore[i] = game.score;
    player.histDiff[i] = game.differential;
    player.histDate[i] = game.date;
    player.histPutts[i] = game.putts;
    player.histSandSaves[i] = game.sandSaves;
    player.histGreens[i] = game.greens;
    player.histFairways[i] = game.fairways;
}

void PushGame(PlayerRecord& player, const HistoryGame& game)
{
    // Starts at the oldest slot so that a game is copied on before its own slot is overwritten;
    // starting at slot 0 would spread the newest game over the whole history.
    for (int slot = kHistoryGames - 2; slot >= 0; --slot) {
        SetGameAt(player, slot + 1, GameAt(player, slot));
    }
    SetGameAt(player, 0, game);
}

void RemoveGameAt(PlayerRecord& player, int slot)
{
    // Runs upward for the same reason.
    for (int j = slot; j < kHistoryGames - 1; ++j) {
        SetGameAt(player, j, GameAt(player, j + 1));
    }
    SetGameAt(player, kHistoryGames - 1, HistoryGame{});
}

}  // namespace quorvel
