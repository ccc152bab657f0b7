#include "core/season/season_action.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <type_traits>

#include "core/common/rounding.h"
#include "core/data/competition_file.h"
#include "core/data/competition_files.h"
#include "core/data/data_files.h"
#include "core/data/file_change.h"

namespace quorvel {

SeasonStep DecideSeasonAction(const SeasonBoxes& boxes, const std::vector<bool>& answers,
                              int seasonRoundCount)
{
    SeasonStep step;
    step.boxes = boxes;
    if (!boxes.clearAllScores && !boxes.updateMultipleRounds) {
        step.kind = SeasonStep::Kind::Beep;
        return step;
    }
    std::size_t asked = 0;
    // Each question in turn: asks it when not yet answered, stops on anything but Yes.
    const auto question = [&](std::string_view text) {
        if (asked == answers.size()) {
            step.kind = SeasonStep::Kind::Ask;
            step.message = std::string(text);
            return false;
        }
        if (!answers[asked++]) {
            step.kind = SeasonStep::Kind::Stopped;
            step.message.clear();
            return false;
        }
        return true;
    };
    if (boxes.clearAllScores && !question(kClearAllScoresQuestion)) {
        return step;
    }
    if (boxes.updateMultipleRounds && !question(kDisplayedAllSortsQuestion)) {
        return step;
    }
    if (boxes.clearMultipleRounds) {
        // An update and a clearing of the season never run together.
        step.boxes.updateMultipleRounds = false;
        if (!question(kClearsSeasonQuestion)) {
            return step;
        }
    }
    if (step.boxes.updateMultipleRounds) {
        if (seasonRoundCount >= kSeasonSlots) {
            step.kind = SeasonStep::Kind::Refused;
            step.message = std::string(kMaximumGamesMessage);
            return step;
        }
        if (seasonRoundCount < 0) {
            // A count that no update can have written: storing the round would land outside the season.
            step.kind = SeasonStep::Kind::Refused;
            step.message = "The season round count in the settings is " + std::to_string(seasonRoundCount) +
                           ": clear the multiple rounds first";
            return step;
        }
    }
    step.kind = SeasonStep::Kind::Run;
    return step;
}

namespace {

// Each season series of a record with its sum and the figure of the current round it stores:
// `f(slots, sum, figure)`.
template <class F>
void ForEachSeasonSeries(PlayerRecord& p, F&& f)
{
    f(p.seasonGross, p.seasonGrossSum, RoundHalfEven(p.grossScore));
    f(p.seasonNet, p.seasonNetSum, RoundHalfEven(p.netScore));
    f(p.seasonPutts, p.seasonPuttsSum, p.putts);
    f(p.seasonCallaway, p.seasonCallawaySum, RoundHalfEven(p.callawayNet));
    f(p.seasonHidden, p.seasonHiddenSum, RoundHalfEven(p.hiddenNet));
    f(p.seasonQuotaGross, p.seasonQuotaGrossSum, p.quotaPointsGross);
    f(p.seasonQuotaNet, p.seasonQuotaNetSum, p.quotaPointsNet);
}

void UpdateSeason(PlayerRecord& p, std::size_t k)
{
    // A player without a round this time stores nothing: clearing the scores leaves his putts and his
    // last competition figures in the record, and they must not count for a second week.
    const bool played = p.grossScore > 0;
    ForEachSeasonSeries(p, [k, played](auto& slots, auto& sum, auto figure) {
        slots[k] =
            played ? static_cast<typename std::remove_reference_t<decltype(slots)>::value_type>(figure) : 0;
        sum = static_cast<std::remove_reference_t<decltype(sum)>>(sum + slots[k]);
    });
}

void ClearScores(PlayerRecord& p)
{
    p.holeScore.fill(0);
    p.netHoleScore.fill(0);
    p.grossScore = 0;
    p.netScore = 0;
}

void ClearSeason(PlayerRecord& p)
{
    ForEachSeasonSeries(p, [](auto& slots, auto& sum, auto) {
        slots.fill(0);
        sum = 0;
    });
}

}  // namespace

SeasonChange PlanSeasonChange(const SettingsRecord& settings, const SeasonBoxes& boxes)
{
    SeasonChange change;
    change.update = boxes.updateMultipleRounds && !boxes.clearMultipleRounds &&
                    settings.seasonRoundCount >= 0 && settings.seasonRoundCount < kSeasonSlots;
    change.slot = change.update ? static_cast<std::size_t>(settings.seasonRoundCount) : 0;
    change.clearScores = boxes.clearAllScores;
    change.clearSeason = boxes.clearMultipleRounds;
    return change;
}

void ApplySeasonChange(PlayerRecord& player, const SeasonChange& change)
{
    if (change.update) {
        UpdateSeason(player, change.slot);
    }
    if (change.clearScores) {
        ClearScores(player);
    }
    if (change.clearSeason) {
        ClearSeason(player);
    }
}

void CountSeasonRounds(SettingsRecord& settings, const SeasonChange& change)
{
    if (change.update) {
        ++settings.seasonRoundCount;
    }
    if (change.clearSeason) {
        settings.seasonRoundCount = 0;
    }
}

void ApplySeasonAction(PlayerRecords& players, SettingsRecord& settings, const SeasonBoxes& boxes)
{
    const SeasonChange change = PlanSeasonChange(settings, boxes);
    for (auto& player : players) {
        ApplySeasonChange(player, change);
    }
    CountSeasonRounds(settings, change);
}

namespace {

// Applies the change to every record of the competition's bytes where they are, each decoded and
// encoded once; returns the new bytes when any record changed.
std::optional<Bytes> ChangedPlayers(Bytes bytes, const SeasonChange& change)
{
    bool changed = false;
    const std::size_t whole = bytes.size() / kPlayerRecordLength;
    for (std::size_t i = 0; i < whole; ++i) {
        std::uint8_t* at = bytes.data() + i * kPlayerRecordLength;
        std::array<std::uint8_t, kPlayerRecordLength> before;
        std::copy_n(at, before.size(), before.begin());
        PlayerRecord player = PlayerRecord::Decode(at);
        ApplySeasonChange(player, change);
        layout::EncodeInto(player, at);
        changed = changed || !std::equal(before.begin(), before.end(), at);
    }
    if (!changed) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

Result<SeasonActionResult> RunSeasonAction(const DataFolder& folder, std::string_view competitionName,
                                           const SeasonBoxes& boxes, const std::vector<bool>& answers)
{
    if (auto valid = ValidateBareName(competitionName); !valid) {
        return valid.error();
    }
    auto path = FindNamedCompetition(folder, competitionName);
    if (!path) {
        return path.error();
    }
    const CompetitionFile file(*path);
    auto settings = ReadSettings(folder);
    if (!settings) {
        return settings.error();
    }
    SeasonActionResult result;
    result.step = DecideSeasonAction(boxes, answers, settings->seasonRoundCount);
    result.seasonRoundCount = settings->seasonRoundCount;
    if (result.step.kind != SeasonStep::Kind::Run) {
        return result;
    }
    auto bytes = file.raw().Load();
    if (!bytes) {
        return bytes.error();
    }
    const int playerCount = static_cast<int>(bytes->size() / kPlayerRecordLength);
    const SeasonChange seasonChange = PlanSeasonChange(*settings, result.step.boxes);
    SettingsRecord changed = settings.value();
    CountSeasonRounds(changed, seasonChange);
    auto settingsBytes = SettingsFileBytes(folder, changed);
    if (!settingsBytes) {
        return settingsBytes.error();
    }
    // The players and the count of stored rounds change together: with only one of them the next update
    // would store into the same slot twice.
    FileChange change;
    if (auto players = ChangedPlayers(std::move(bytes.value()), seasonChange)) {
        change.PutEdit(file.raw().path(), std::move(FileEdit().Add(std::move(*players))));
    } else {
        change.PutAsItIs(file.raw().path());
    }
    change.Put(folder.Resolve(kSettingsFileName), std::move(settingsBytes.value()));
    if (auto written = change.Commit(folder.root()); !written) {
        return written.error();
    }
    result.playersChanged = playerCount;
    result.seasonRoundCount = changed.seasonRoundCount;
    return result;
}

}  // namespace quorvel
