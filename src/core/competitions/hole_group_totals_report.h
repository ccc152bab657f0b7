#pragma once

#include "core/competitions/report_context.h"

namespace quorvel {

// Best Ball (whatever the group method) and Standard "Group Totals": the groups ranked by their total,
// lowest first, each with its members' hole scores and its summary line. Nothing is written back.
Status HoleGroupTotalsReport(ReportContext& context);

}  // namespace quorvel
