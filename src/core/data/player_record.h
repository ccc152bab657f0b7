#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/common/large_buffer.h"
#include "core/data/byte_layout.h"
#include "core/data/fixed_text.h"

namespace quorvel {

inline constexpr std::size_t kPlayerRecordLength = 1346;
inline constexpr int kHoles = 18;
inline constexpr int kHistoryGames = 20;
inline constexpr int kSeasonSlots = 26;

using HoleArray = std::array<std::int16_t, kHoles>;
using HistoryInts = std::array<std::int16_t, kHistoryGames>;
using SeasonInts = std::array<std::int16_t, kSeasonSlots>;
using SeasonDoubles = std::array<double, kSeasonSlots>;

// One player of a competition file: roster data, the current round, the last 20 games and the
// season block. The record number in the file is the player's identity.
//
// The fields have no value of their own: a record is made either cleared (PlayerRecord()) or
// to be decoded (Undecoded), and both set every field. A competition of thousands of players is then
// decoded without first filling megabytes of records that decoding overwrites.
struct PlayerRecord {
    FixedText<27> name;
    FixedText<1> inPlay;  // flag: "Y" takes part in the competitions (read through InPlay)
    std::int16_t courseHandicap;
    float handicapIndex;
    std::int16_t escLimit;
    std::int16_t courseNo;
    std::int16_t group;
    std::int16_t gamesPlayed;
    HoleArray holeScore;
    double grossScore;
    HoleArray netHoleScore;
    double netScore;
    HistoryInts histScore;
    std::array<float, kHistoryGames> histDiff;
    std::array<FixedText<8>, kHistoryGames> histDate;  // text 8 each, MM-DD-YY
    HistoryInts histPutts;
    std::int16_t putts;
    HistoryInts histSandSaves;
    std::int16_t sandSaves;
    HistoryInts histGreens;
    std::int16_t greens;
    HistoryInts histFairways;
    std::int16_t fairways;
    SeasonDoubles seasonGross;
    double seasonGrossSum;
    SeasonDoubles seasonNet;
    double seasonNetSum;
    SeasonInts seasonPutts;
    std::int16_t seasonPuttsSum;
    SeasonInts seasonCallaway;
    std::int16_t seasonCallawaySum;
    SeasonInts seasonHidden;
    std::int16_t seasonHiddenSum;
    SeasonInts seasonQuotaGross;
    std::int16_t seasonQuotaGrossSum;
    SeasonInts seasonQuotaNet;
    std::int16_t seasonQuotaNetSum;
    std::int16_t hiddenHcp;
    double hiddenNet;
    std::int16_t callawayDeduction;
    double callawayNet;
    std::int16_t doubleParReduction;
    std::int16_t quotaPointsGross;
    std::int16_t quotaPointsNet;
    std::int16_t matchPointsGross;
    std::int16_t matchPointsNet;

    // Of the record's bytes as last read (or as cleared), those the fields above do not hold: the texts
    // as they lay on disk, the reserved areas (the low index of the handicap rules among them) and the
    // results, which a report compares with what it works out. The reserved areas are written back from
    // here; every other byte is a number field.
    static constexpr auto kKeptSpans = std::to_array<layout::ByteSpan>({
        {0, 28},     // name and inPlay
        {40, 2},     // reserved
        {252, 160},  // histDate
        {1282, 64},  // the results (from hiddenHcp) and the reserved areas among and after them
    });
    layout::KeptBytes<kPlayerRecordLength, kKeptSpans> raw;

    PlayerRecord();  // a cleared record, as ClearPlayerRecord leaves it

    // A record whose fields and kept bytes hold nothing yet, for decoding into: decoding fills every
    // field from the bytes, and nothing of the record may be read before.
    struct Undecoded {};
    explicit PlayerRecord(Undecoded) {}

    static PlayerRecord Decode(const std::uint8_t* bytes);  // kPlayerRecordLength bytes
    Bytes Encode() const;

    bool InPlay() const { return inPlay == "Y"; }
    void SetInPlay(bool yes) { inPlay = layout::FlagText(yes); }

    template <class Rec, class Visitor>
    static void VisitFields(Rec& r, Visitor&& v)
    {
        v("name", 0, r.name, 27);
        v("inPlay", 27, r.inPlay, 1);
        v("courseHandicap", 28, r.courseHandicap, 0);
        v("handicapIndex", 30, r.handicapIndex, 0);
        v("escLimit", 34, r.escLimit, 0);
        v("courseNo", 36, r.courseNo, 0);
        v("group", 38, r.group, 0);
        v("gamesPlayed", 42, r.gamesPlayed, 0);
        v("holeScore", 44, r.holeScore, 0);
        v("grossScore", 80, r.grossScore, 0);
        v("netHoleScore", 88, r.netHoleScore, 0);
        v("netScore", 124, r.netScore, 0);
        v("histScore", 132, r.histScore, 0);
        v("histDiff", 172, r.histDiff, 0);
        v("histDate", 252, r.histDate, 8);
        v("histPutts", 412, r.histPutts, 0);
        v("putts", 452, r.putts, 0);
        v("histSandSaves", 454, r.histSandSaves, 0);
        v("sandSaves", 494, r.sandSaves, 0);
        v("histGreens", 496, r.histGreens, 0);
        v("greens", 536, r.greens, 0);
        v("histFairways", 538, r.histFairways, 0);
        v("fairways", 578, r.fairways, 0);
        v("seasonGross", 580, r.seasonGross, 0);
        v("seasonGrossSum", 788, r.seasonGrossSum, 0);
        v("seasonNet", 796, r.seasonNet, 0);
        v("seasonNetSum", 1004, r.seasonNetSum, 0);
        v("seasonPutts", 1012, r.seasonPutts, 0);
        v("seasonPuttsSum", 1064, r.seasonPuttsSum, 0);
        v("seasonCallaway", 1066, r.seasonCallaway, 0);
        v("seasonCallawaySum", 1118, r.seasonCallawaySum, 0);
        v("seasonHidden", 1120, r.seasonHidden, 0);
        v("seasonHiddenSum", 1172, r.seasonHiddenSum, 0);
        v("seasonQuotaGross", 1174, r.seasonQuotaGross, 0);
        v("seasonQuotaGrossSum", 1226, r.seasonQuotaGrossSum, 0);
        v("seasonQuotaNet", 1228, r.seasonQuotaNet, 0);
        v("seasonQuotaNetSum", 1280, r.seasonQuotaNetSum, 0);
        v("hiddenHcp", 1282, r.hiddenHcp, 0);
        v("hiddenNet", 1284, r.hiddenNet, 0);
        v("callawayDeduction", 1292, r.callawayDeduction, 0);
        v("callawayNet", 1294, r.callawayNet, 0);
        v("doubleParReduction", 1302, r.doubleParReduction, 0);
        v("quotaPointsGross", 1304, r.quotaPointsGross, 0);
        v("quotaPointsNet", 1306, r.quotaPointsNet, 0);
        v("matchPointsGross", 1324, r.matchPointsGross, 0);
        v("matchPointsNet", 1326, r.matchPointsNet, 0);
    }
};

// Blanks every field of the record: numbers 0, texts spaces, the reserved areas as a new record has
// them (zeros, and spaces in the reserved text at 1336).
void ClearPlayerRecord(PlayerRecord& record);

// The players of a competition, in record order (the first is record 1). At 32,767 players they take
// 52 MB, held in huge pages from the first byte to the last.
using PlayerRecords = LargeVector<PlayerRecord>;

}  // namespace quorvel
