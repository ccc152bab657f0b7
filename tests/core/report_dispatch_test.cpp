/*
 * Checks the table that maps a selection of competition, grouping, sort basis and output to the
 * report function that serves it. One test goes through every selection and counts the routes that
 * claim it; others ask FindReport for single selections and compare the function pointer it gives.
 * No report is run here, so no players or printer are needed. The last test covers the captions
 * and values outside the enums.
 */
#include "core/competitions/report_dispatch.h"

#include <gtest/gtest.h>

#include "core/competitions/quota_reports.h"
#include "core/competitions/stroke_group_totals.h"
#include "core/competitions/stroke_listing.h"

namespace quorvel {
namespace {

// Counts both enums from 1 up to their counts and casts, so their values must run from 1 without
// gaps. Each pair then comes in four forms, gross and net by display and print.
std::vector<ReportSelection> EverySelection()
{
    std::vector<ReportSelection> all;
    for (int type = 1; type <= kCompTypeCount; ++type) {
        for (int group = 1; group <= kGroupMethodCount; ++group) {
            for (const auto basis : {SortBasis::Gross, SortBasis::Net}) {
                for (const auto output : {OutputMode::Display, OutputMode::Print}) {
                    all.push_back(
                        {static_cast<CompType>(type), static_cast<GroupMethod>(group), basis, output});
                }
            }
        }
    }
    return all;
}

TEST(ReportDispatchTest, NoSelectionHasTwoReports)
{
    for (const auto& selection : EverySelection()) {
        int serving = 0;
        for (const auto& route : ReportRoutes()) {
            serving += route.Serves(selection) ? 1 : 0;
        }
        // None is allowed, as some selections have no report, such as group totals in match play;
        // two would leave it open which one should run.
        EXPECT_LE(serving, 1) << CompTypeCaption(selection.compType) << " / "
                              << GroupMethodCaption(selection.groupMethod);
    }
}

TEST(ReportDispatchTest, ListingsAndGroupTotalsOfEachCompetition)
{
    struct Case {
        CompType type;
        GroupMethod group;
        ReportFunction report;
    };
    const Case cases[] = {
        {CompType::Standard, GroupMethod::Individual, StrokeListing},
        {CompType::Standard, GroupMethod::WithinGroups, StrokeListing},
        {CompType::Callaway, GroupMethod::Individual, StrokeListing},
        {CompType::Callaway, GroupMethod::WithinGroups, StrokeListing},
        {CompType::Callaway, GroupMethod::GroupTotals, CallawayHiddenGroupTotals},
        {CompType::HiddenHole, GroupMethod::Individual, StrokeListing},
        {CompType::HiddenHole, GroupMethod::WithinGroups, StrokeListing},
        {CompType::HiddenHole, GroupMethod::GroupTotals, CallawayHiddenGroupTotals},
        {CompType::QuotaPoints, GroupMethod::Individual, QuotaListing},
        {CompType::QuotaPoints, GroupMethod::WithinGroups, QuotaListing},
        {CompType::QuotaPoints, GroupMethod::GroupTotals, QuotaGroupTotals},
    };
    for (const auto& c : cases) {
        for (const auto basis : {SortBasis::Gross, SortBasis::Net}) {
            for (const auto output : {OutputMode::Display, OutputMode::Print}) {
                const ReportRoute* route = FindReport({c.type, c.group, basis, output});
                // Has to stop the test on null, because the next line reads through route.
                ASSERT_NE(route, nullptr) << CompTypeCaption(c.type) << " / " << GroupMethodCaption(c.group);
                EXPECT_EQ(route->run, c.report) << route->name;
            }
        }
    }
}

TEST(ReportDispatchTest, MatchPlayHasNoGroupTotalsOrSeason)
{
    for (const auto group : {GroupMethod::GroupTotals, GroupMethod::MultipleRounds}) {
        for (const auto output : {OutputMode::Display, OutputMode::Print}) {
            EXPECT_EQ(FindReport({CompType::MatchPlay, group, SortBasis::Net, output}), nullptr);
        }
    }
}

TEST(ReportDispatchTest, Captions)
{
    EXPECT_EQ(CompTypeCaption(CompType::QuotaPoints), "Quota Points");
    EXPECT_EQ(CompTypeCaption(CompType::MatchPlay), "Match Play");
    EXPECT_EQ(GroupMethodCaption(GroupMethod::MultipleRounds), "Multiple Rounds");
    EXPECT_EQ(SortBasisCaption(SortBasis::Net), "Net");
    // Numbers outside the enum give an empty caption and, below, no route instead of a fallback.
    EXPECT_EQ(CompTypeCaption(static_cast<CompType>(8)), "");
    EXPECT_EQ(GroupMethodCaption(static_cast<GroupMethod>(0)), "");
    EXPECT_EQ(
        FindReport({static_cast<CompType>(0), GroupMethod::Individual, SortBasis::Gross, OutputMode::Print}),
        nullptr);
}

}  // namespace
}  // namespace quorvel
