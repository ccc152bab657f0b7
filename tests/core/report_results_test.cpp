/*
 * Checks how new report results in a player's record are noticed. One test changes a single field
 * of one player at a time and asks whether the record now counts as changed against the bytes it
 * was read from. The other runs every kind of report and compares the bytes in front of the
 * results before and after, which is what lets the check look at the results alone. Both pass the
 * league through AsRead first, so that each record starts with raw bytes that match its fields.
 */
#include "core/competitions/report_results.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "report_kinds.h"

namespace quorvel {
namespace {

// The records as read from a file: their raw bytes hold every field.
PlayerRecords AsRead(const PlayerRecords& players)
{
    PlayerRecords read;
    for (const auto& player : players) {
        read.push_back(PlayerRecord::Decode(player.Encode().data()));
    }
    return read;
}

TEST(ReportResultsTest, ANewResultInAnyResultFieldCountsAndNothingElseDoes)
{
    struct Case {
        const char* change;
        std::function<void(PlayerRecord&)> apply;
        bool counts;
    };
    // The smallest change counts: 1e-9 on callawayNet is a different number, with no tolerance. A
    // case that sets a value outright needs the third player not to hold it already.
    const Case cases[] = {
        {"nothing", [](PlayerRecord&) {}, false},
        {"hiddenHcp", [](PlayerRecord& p) { p.hiddenHcp += 1; }, true},
        {"hiddenNet", [](PlayerRecord& p) { p.hiddenNet += 0.5; }, true},
        {"callawayDeduction", [](PlayerRecord& p) { p.callawayDeduction -= 1; }, true},
        {"callawayNet", [](PlayerRecord& p) { p.callawayNet += 1e-9; }, true},
        {"doubleParReduction", [](PlayerRecord& p) { p.doubleParReduction = 2; }, true},
        {"quotaPointsGross", [](PlayerRecord& p) { p.quotaPointsGross = 7; }, true},
        {"quotaPointsNet", [](PlayerRecord& p) { p.quotaPointsNet = -3; }, true},
        {"matchPointsGross", [](PlayerRecord& p) { p.matchPointsGross = 12; }, true},
        {"matchPointsNet", [](PlayerRecord& p) { p.matchPointsNet = 1; }, true},
        // Not results: no report writes them, so they are not looked at.
        {"name", [](PlayerRecord& p) { p.name = "SOMEBODY ELSE"; }, false},
        {"netScore", [](PlayerRecord& p) { p.netScore += 1; }, false},
    };
    auto league = test::SampleLeague();
    for (const auto& c : cases) {
        // New records for every case, so an earlier change does not count in a later one.
        auto players = AsRead(league.players);
        c.apply(players[2]);
        EXPECT_EQ(ResultsChanged(players[2]), c.counts) << c.change;
        EXPECT_EQ(AnyResultsChanged(players), c.counts) << c.change;
        EXPECT_FALSE(ResultsChanged(players[1])) << c.change;
    }
}

// What makes comparing the results enough: every report, in every form, leaves each byte of a record
// before the results as it was read.
TEST(ReportResultsTest, NoReportWritesAFieldBeforeTheResults)
{
    for (const auto& kind : test::kReportKinds) {
        for (const auto basis : {SortBasis::Gross, SortBasis::Net}) {
            for (const auto output : {OutputMode::Print, OutputMode::Display}) {
                auto league = kind.league();
                league.players = AsRead(league.players);
                std::vector<Bytes> before;
                for (const auto& player : league.players) {
                    // Has to be taken before the run, which works on these same records.
                    before.push_back(player.Encode());
                }
                const auto run = test::RunSelection(league, {kind.type, kind.group, basis, output});
                ASSERT_TRUE(run->status.ok()) << kind.name;
                for (std::size_t i = 0; i < league.players.size(); ++i) {
                    const Bytes now = league.players[i].Encode();
                    // Covers the bytes from 0 up to, but not including, kFirstResultOffset,
                    // whether they belong to a field or are kept.
                    EXPECT_EQ(std::memcmp(now.data(), before[i].data(), kFirstResultOffset), 0)
                        << kind.name << " changed " << league.players[i].name;
                }
            }
        }
    }
}

}  // namespace
}  // namespace quorvel
