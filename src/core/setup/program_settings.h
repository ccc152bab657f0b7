#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/common/result.h"
#include "core/data/data_folder.h"
#include "core/data/settings_record.h"

namespace quorvel {

// What the "Program and Competition Settings" window holds: the four check boxes and the text of the
// allowance, hidden-hole and multiplier boxes.
struct SettingsForm {
    HandicapRules rules =
        HandicapRules::Usga;  // the rule set chosen (" Set for RCGA Handicapping (Canada)", ...)
    bool calcHandicaps = false;
    bool showTips = false;
    bool allowStats = false;
    std::array<std::string, 6> pointAllowance;  // double bogey, bogey, par, birdie, eagle, double eagle
    std::array<std::string, 6> hiddenHoles;     // three front-nine holes, then three back-nine holes
    std::string hcpMultiplier;
    std::string maxPlayers;  // the roster limit, 2..32767
};

// The window as it opens: a box is checked when its field is "Y", the rule set is the stored one;
// an allowance of 0 shows its default (double bogey empty, then 1, 2, 3, 4, 5); hidden holes and the
// multiplier are shown when not 0; the roster limit as it is in force.
SettingsForm ShowSettingsForm(const SettingsRecord& settings);

// "&Random Selection": the drawn holes go into the six hidden-hole boxes (the settings change only when
// they are saved).
void PutHiddenHoles(SettingsForm& form, const std::array<std::int16_t, 6>& holes);

// "Sa&ve" (and every way of closing the window): the settings record with the form's values, dataPath
// emptied, allowances rounded, hidden holes as whole numbers (stored as typed, not checked against
// 1..18), empty boxes 0. Refuses a number too large for the record and a roster limit outside
// 2..32767.
Result<SettingsRecord> ApplySettingsForm(const SettingsRecord& settings, const SettingsForm& form);

// Applies the form and writes the result as record 1 of the settings file; returns what was written.
Result<SettingsRecord> SaveSettingsForm(const DataFolder& folder, const SettingsRecord& settings,
                                        const SettingsForm& form);

}  // namespace quorvel
