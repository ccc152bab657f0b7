#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/data/byte_layout.h"
#include "core/data/player_record.h"

namespace quorvel {

inline constexpr std::size_t kSettingsRecordLength = 356;

// The handicap systems a data folder can follow (`usgaRules`, one byte of the settings record).
enum class HandicapRules { Usga, Rcga, Whs };

// On disk "Y" USGA, "N" RCGA, "W" WHS; any other byte reads as USGA, as it always did.
template <>
struct layout::CharCode<HandicapRules> {
    static HandicapRules Decode(char code)
    {
        return code == 'N' ? HandicapRules::Rcga : code == 'W' ? HandicapRules::Whs : HandicapRules::Usga;
    }
    static char Encode(HandicapRules rules)
    {
        return rules == HandicapRules::Rcga ? 'N' : rules == HandicapRules::Whs ? 'W' : 'Y';
    }
};

// How many players a competition may hold: the organiser's choice, 12 unless changed.
inline constexpr int kDefaultMaxPlayers = 12;
inline constexpr int kFewestMaxPlayers = 2;
inline constexpr int kMostMaxPlayers = 32767;  // the most records the file format numbers

// The program and competition settings: the single record of the settings file.
struct SettingsRecord {
    std::string allowStats;  // flag: "N" hides the statistics boxes (read through StatsAllowed)
    std::string dataPath;    // text 25
    float hcpMultiplier = 0;
    std::array<std::int16_t, 6> hiddenHoles{};
    std::array<std::int16_t, 6> pointAllowance{};
    std::array<std::int16_t, 41> titleCodes{};
    std::array<float, kHoles> holeAverage{};
    std::int16_t holeAverageCount = 0;
    std::string showTips;       // flag (read through TipsShown)
    std::string calcHandicaps;  // flag (read through HandicapsCalculated)
    std::int16_t seasonRoundCount = 0;
    std::int16_t maxPlayers = 0;  // the most players a competition takes (2..32,767)
    std::int16_t maxCourses = 0;
    std::int16_t roundListWrap = 0;
    HandicapRules usgaRules = HandicapRules::Usga;
    std::int8_t pcc = 0;  // the day's playing conditions calculation, -1..3 (WHS only)

    std::array<std::uint8_t, kSettingsRecordLength> raw{};

    SettingsRecord();  // all bytes zero, as a newly created settings file reads

    static SettingsRecord Decode(const std::uint8_t* bytes);  // kSettingsRecordLength bytes
    Bytes Encode() const;

    bool StatsAllowed() const { return allowStats != "N"; }
    bool TipsShown() const { return showTips == "Y"; }
    bool HandicapsCalculated() const { return calcHandicaps == "Y"; }
    void SetStatsAllowed(bool yes) { allowStats = layout::FlagText(yes); }
    void SetTipsShown(bool yes) { showTips = layout::FlagText(yes); }
    void SetHandicapsCalculated(bool yes) { calcHandicaps = layout::FlagText(yes); }

    // The roster limit in force: maxPlayers, or 12 where it is outside 2..32,767 (0 in a new file).
    int RosterLimit() const { return maxPlayers < kFewestMaxPlayers ? kDefaultMaxPlayers : maxPlayers; }
    // Opening the file stores that limit, so only a value outside the range changes.
    void ApplyRosterLimitRule() { maxPlayers = static_cast<std::int16_t>(RosterLimit()); }

    template <class Rec, class Visitor>
    static void VisitFields(Rec& r, Visitor&& v)
    {
        v("allowStats", 18, r.allowStats, 1);
        v("dataPath", 26, r.dataPath, 25);
        v("hcpMultiplier", 55, r.hcpMultiplier, 0);
        v("hiddenHoles", 59, r.hiddenHoles, 0);
        v("pointAllowance", 71, r.pointAllowance, 0);
        v("titleCodes", 83, r.titleCodes, 0);
        v("holeAverage", 167, r.holeAverage, 0);
        v("holeAverageCount", 239, r.holeAverageCount, 0);
        v("showTips", 315, r.showTips, 1);
        v("calcHandicaps", 316, r.calcHandicaps, 1);
        v("seasonRoundCount", 325, r.seasonRoundCount, 0);
        v("maxPlayers", 333, r.maxPlayers, 0);
        v("maxCourses", 339, r.maxCourses, 0);
        v("roundListWrap", 341, r.roundListWrap, 0);
        v("usgaRules", 349, r.usgaRules, 0);
        v("pcc", 350, r.pcc, 0);
    }
};

}  // namespace quorvel
