// The report that "&Continue" runs for each selection.
//
// To add a report: write `Status YourReport(ReportContext&)` in its own file in this folder (it reads
// the basis and output mode from the context), include its header below and add one row per
// competition and group method it serves to kRoutes. A row serves both sort bases and
// both output modes unless it names kGrossOnly/kNetOnly or kDisplayOnly/kPrintOnly. Two rows must never
// serve the same selection (report_dispatch_test checks every combination); a selection without a row
// has no report.

#include "core/competitions/report_dispatch.h"

#include <array>
#include <vector>

// Standard, Callaway, Hidden Hole and Quota Points listings and group totals.
#include "core/competitions/quota_reports.h"
#include "core/competitions/stroke_group_totals.h"
#include "core/competitions/stroke_listing.h"

// Skins, Match Play, Best Ball, Standard group totals and Multiple Rounds.
#include "core/competitions/hole_group_totals_report.h"
#include "core/competitions/match_play_report.h"
#include "core/competitions/season_report.h"
#include "core/competitions/skins_report.h"

namespace quorvel {
namespace {

using enum CompType;
using enum GroupMethod;

constexpr auto kRoutes = std::to_array<ReportRoute>({
    // The Standard, Callaway, Hidden Hole and Quota Points listings; the Callaway, Hidden Hole and Quota
    // Points group totals.
    {Standard, Individual, StrokeListing, "Standard listing"},
    {Standard, WithinGroups, StrokeListing, "Standard listing"},
    {Callaway, Individual, StrokeListing, "Callaway listing"},
    {Callaway, WithinGroups, StrokeListing, "Callaway listing"},
    {Callaway, GroupTotals, CallawayHiddenGroupTotals, "Callaway group totals"},
    {HiddenHole, Individual, StrokeListing, "Hidden Hole listing"},
    {HiddenHole, WithinGroups, StrokeListing, "Hidden Hole listing"},
    {HiddenHole, GroupTotals, CallawayHiddenGroupTotals, "Hidden Hole group totals"},
    {QuotaPoints, Individual, QuotaListing, "Quota Points listing"},
    {QuotaPoints, WithinGroups, QuotaListing, "Quota Points listing"},
    {QuotaPoints, GroupTotals, QuotaGroupTotals, "Quota Points group totals"},

    // Skins, Match Play, Best Ball, Standard group totals and Multiple Rounds.
    {Skins, Individual, SkinsReport, "Skins"},
    {Skins, GroupTotals, SkinsReport, "Skins"},
    {Skins, WithinGroups, SkinsReport, "Skins"},
    {Skins, MultipleRounds, SkinsReport, "Skins"},
    {MatchPlay, Individual, MatchPlayReport, "Match Play"},
    {MatchPlay, WithinGroups, MatchPlayReport, "Match Play"},
    {BestBall, Individual, HoleGroupTotalsReport, "Best Ball"},
    {BestBall, GroupTotals, HoleGroupTotalsReport, "Best Ball"},
    {BestBall, WithinGroups, HoleGroupTotalsReport, "Best Ball"},
    {BestBall, MultipleRounds, HoleGroupTotalsReport, "Best Ball"},
    {Standard, GroupTotals, HoleGroupTotalsReport, "Standard group totals"},
    {Standard, MultipleRounds, SeasonReport, "Standard season"},
    {Callaway, MultipleRounds, SeasonReport, "Callaway season"},
    {QuotaPoints, MultipleRounds, SeasonReport, "Quota Points season"},
    {HiddenHole, MultipleRounds, SeasonReport, "Hidden Hole season"},
});

// Every competition format has at least its individual report, so a new format does not build
// until it has one.
constexpr bool EveryFormatHasAnIndividualReport()
{
    for (int type = 1; type <= kCompTypeCount; ++type) {
        bool found = false;
        for (const auto& route : kRoutes) {
            found =
                found || (route.compType == static_cast<CompType>(type) && route.groupMethod == Individual);
        }
        if (!found) {
            return false;
        }
    }
    return true;
}
static_assert(EveryFormatHasAnIndividualReport(), "a competition format without a route for Individual");

}  // namespace

bool ReportRoute::Serves(const ReportSelection& selection) const
{
    const unsigned basis = selection.sortBasis == SortBasis::Gross ? kGrossOnly : kNetOnly;
    const unsigned output = selection.output == OutputMode::Display ? kDisplayOnly : kPrintOnly;
    return compType == selection.compType && groupMethod == selection.groupMethod && (bases & basis) != 0 &&
           (outputs & output) != 0;
}

std::span<const ReportRoute> ReportRoutes()
{
    return kRoutes;
}

const ReportRoute* FindReport(const ReportSelection& selection)
{
    for (const auto& route : kRoutes) {
        if (route.Serves(selection)) {
            return &route;
        }
    }
    return nullptr;
}

}  // namespace quorvel
