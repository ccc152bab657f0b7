#pragma once

#include <span>

#include "core/competitions/report_context.h"

namespace quorvel {

// Which sort bases and output modes a route serves (bit sets; both by default).
enum BasisSet : unsigned { kGrossOnly = 1, kNetOnly = 2, kAnyBasis = 3 };
enum OutputSet : unsigned { kDisplayOnly = 1, kPrintOnly = 2, kAnyOutput = 3 };

struct ReportRoute {
    CompType compType;
    GroupMethod groupMethod;
    ReportFunction run;
    const char* name;  // for messages and tests
    unsigned bases = kAnyBasis;
    unsigned outputs = kAnyOutput;

    bool Serves(const ReportSelection& selection) const;
};

// Every route, in table order. Each selection is served by at most one route.
std::span<const ReportRoute> ReportRoutes();

// The route of the report that "&Continue" runs for the selection; nullptr when there is none
// (Match Play with "Group Totals" or "Multiple Rounds").
const ReportRoute* FindReport(const ReportSelection& selection);

}  // namespace quorvel
