#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/common/result.h"
#include "core/data/atomic_file.h"
#include "core/data/data_folder.h"
#include "core/data/player_record.h"
#include "core/data/settings_record.h"

namespace quorvel {

inline constexpr std::string_view kClearAllScoresQuestion = "Are you Sure?";
inline constexpr std::string_view kDisplayedAllSortsQuestion = "Have you Displayed/Printed all Sorts?";
inline constexpr std::string_view kClearsSeasonQuestion = "This Clears Seasonal Totals. Are you Sure?";
inline constexpr std::string_view kMaximumGamesMessage = "Maximum 26 Games Entered";

// The three check boxes of the Clear/Update window, as it opens.
struct SeasonBoxes {
    bool clearAllScores = false;
    bool updateMultipleRounds = true;
    bool clearMultipleRounds = false;

    bool operator==(const SeasonBoxes&) const = default;
};

// What "Continue" leads to, given the boxes and the answers to the questions asked so far.
struct SeasonStep {
    enum class Kind {
        Beep,     // nothing to do: neither clearing the scores nor updating is checked
        Ask,      // ask `message` (title "Attention", Yes/No) and call again with the answer added
        Stopped,  // a question was answered No: nothing changes
        Refused,  // show `message` (title "Attention", OK); nothing changes
        Run,      // apply the boxes
    };
    Kind kind = Kind::Beep;
    std::string message;
    SeasonBoxes
        boxes;  // the boxes as the window shows them from now on (clearing the season unchecks the update)
};

// Pure: the window calls it with no answers, asks what it is told to ask, and calls again with the answers
// given so far (true = Yes) until the step is no longer Ask.
SeasonStep DecideSeasonAction(const SeasonBoxes& boxes, const std::vector<bool>& answers,
                              int seasonRoundCount);

// What a Run step's boxes do to each player and to the count of stored rounds.
struct SeasonChange {
    bool update = false;  // the round goes into season slot `slot`
    std::size_t slot = 0;
    bool clearScores = false;
    bool clearSeason = false;
};
SeasonChange PlanSeasonChange(const SettingsRecord& settings, const SeasonBoxes& boxes);
void ApplySeasonChange(PlayerRecord& player, const SeasonChange& change);
void CountSeasonRounds(SettingsRecord& settings, const SeasonChange& change);

// Applies checked boxes to every player, in record order: the round goes into season slot
// `seasonRoundCount`, then the scores are cleared, then the season; `seasonRoundCount` follows.
// The boxes must be those of a Run step (updating and clearing the season never run together).
void ApplySeasonAction(PlayerRecords& players, SettingsRecord& settings, const SeasonBoxes& boxes);

struct SeasonActionResult {
    SeasonStep step;
    int playersChanged = 0;    // records written (Run only)
    int seasonRoundCount = 0;  // as stored afterwards
};

// Decides and, for a Run step, reads the competition, applies the action and writes the competition and
// the settings file as one change: a failure or a crash leaves both as they were before the action.
Result<SeasonActionResult> RunSeasonAction(const DataFolder& folder, std::string_view competitionName,
                                           const SeasonBoxes& boxes, const std::vector<bool>& answers);

}  // namespace quorvel
