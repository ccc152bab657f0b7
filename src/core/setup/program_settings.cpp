/*
 * Converts the settings record to the text of the settings window and back. ShowSettingsForm fills
 * the form, and ApplySettingsForm parses it onto a copy of the record, stopping at the first box
 * it cannot accept. SaveSettingsForm writes only a fully accepted copy, so a refused form leaves
 * both the caller's record and the file alone.
 */
#include "core/setup/program_settings.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/common/box_text.h"
#include "core/common/rounding.h"
#include "core/data/data_files.h"

namespace quorvel {

namespace {

std::string PlainNumber(long value)
{
    return fmt::format("{}", value);
}

// Takes the number already rounded or cut by the caller; the text serves only to quote in the
// message what was typed.
Result<std::int16_t> BoxNumber(const std::string& text, long value, const char* what)
{
    if (value < 0 || value > std::numeric_limits<std::int16_t>::max()) {
        return Error{ErrorCode::InvalidInput,
                     fmt::format("{} must be a whole number from 0 to 32767, not {}", what, text)};
    }
    return static_cast<std::int16_t>(value);
}

Result<std::int16_t> RosterLimitNumber(const std::string& text)
{
    const double typed = TextValue(text);
    // Unlike the allowances, a fraction is refused and not rounded: 12.5 is an error. The range
    // test also makes the cast below fit.
    if (!std::isfinite(typed) || typed != std::trunc(typed) || typed < kFewestMaxPlayers ||
        typed > kMostMaxPlayers) {
        return Error{ErrorCode::InvalidInput,
                     fmt::format("The maximum number of players must be a whole number from {} to {}, not {}",
                                 kFewestMaxPlayers, kMostMaxPlayers, text)};
    }
    return static_cast<std::int16_t>(typed);
}

}  // namespace

SettingsForm ShowSettingsForm(const SettingsRecord& settings)
{
    SettingsForm form;
    form.rules = settings.usgaRules;
    form.calcHandicaps = settings.HandicapsCalculated();
    form.showTips = settings.TipsShown();
    form.allowStats = settings.StatsAllowed();
    for (std::size_t i = 0; i < form.pointAllowance.size(); ++i) {
        const long stored = settings.pointAllowance[i];
        // The default equals the index, and index 0 stays empty. A stored 0 shown as its default
        // is saved as that default, so saving an untouched form can change the record from 0 to 3
        // for a birdie.
        if (stored != 0) {
            form.pointAllowance[i] = PlainNumber(stored);
        } else if (i > 0) {
            form.pointAllowance[i] = PlainNumber(static_cast<long>(i));  // bogey 1 .. double eagle 5
        }
    }
    for (std::size_t i = 0; i < form.hiddenHoles.size(); ++i) {
        if (settings.hiddenHoles[i] != 0) {
            form.hiddenHoles[i] = PlainNumber(settings.hiddenHoles[i]);
        }
    }
    if (settings.hcpMultiplier != 0) {
        form.hcpMultiplier = SingleText(settings.hcpMultiplier);
    }
    // Shows the limit in force and not the raw field, so a save stores that limit.
    form.maxPlayers = PlainNumber(settings.RosterLimit());
    return form;
}

void PutHiddenHoles(SettingsForm& form, const std::array<std::int16_t, 6>& holes)
{
    for (std::size_t i = 0; i < holes.size(); ++i) {
        form.hiddenHoles[i] = PlainNumber(holes[i]);
    }
}

Result<SettingsRecord> ApplySettingsForm(const SettingsRecord& settings, const SettingsForm& form)
{
    // Starting from a copy keeps the fields that have no box in the window.
    SettingsRecord out = settings;
    out.dataPath.clear();
    out.SetStatsAllowed(form.allowStats);
    out.SetTipsShown(form.showTips);
    out.SetHandicapsCalculated(form.calcHandicaps);
    out.usgaRules = form.rules;
    for (std::size_t i = 0; i < form.pointAllowance.size(); ++i) {
        const auto& text = form.pointAllowance[i];
        // Halves go to the even neighbour: 2.5 is stored as 2 and 3.5 as 4.
        auto value = BoxNumber(text, RoundHalfEven(TextValue(text)), "A point allowance");
        if (!value) {
            return value.error();
        }
        out.pointAllowance[i] = *value;
    }
    for (std::size_t i = 0; i < form.hiddenHoles.size(); ++i) {
        const auto& text = form.hiddenHoles[i];
        const double typed = TextValue(text);
        // The fraction is cut, not rounded, so 7.9 becomes 7. A value that is not finite has no
        // integer form; -1 stands in for it because BoxNumber refuses negatives.
        auto value = BoxNumber(text, std::isfinite(typed) ? static_cast<long>(std::trunc(typed)) : -1,
                               "A hidden hole");
        if (!value) {
            return value.error();
        }
        out.hiddenHoles[i] = *value;
    }
    const double multiplier = TextValue(form.hcpMultiplier);
    // The size is tested as a double, since a value beyond the float range must not reach the cast
    // below. Negative multipliers pass.
    if (!std::isfinite(multiplier) || std::fabs(multiplier) > std::numeric_limits<float>::max()) {
        return Error{ErrorCode::InvalidInput, "The handicap multiplier must be a number such as 2.5"};
    }
    out.hcpMultiplier = static_cast<float>(multiplier);
    auto limit = RosterLimitNumber(form.maxPlayers);
    if (!limit) {
        return limit.error();
    }
    out.maxPlayers = *limit;
    return out;
}

Result<SettingsRecord> SaveSettingsForm(const DataFolder& folder, const SettingsRecord& settings,
                                        const SettingsForm& form)
{
    auto applied = ApplySettingsForm(settings, form);
    if (!applied) {
        return applied;
    }
    if (auto written = WriteSettings(folder, *applied); !written) {
        return written.error();
    }
    // Returns the record as written, with the path emptied and numbers converted, for the caller
    // to use in place of its old one.
    return applied;
}

}  // namespace quorvel
