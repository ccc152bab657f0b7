#pragma once

#include "core/competitions/report_context.h"

namespace quorvel {

// The group totals of the Callaway and Hidden Hole competitions: groups ranked by the sum of their
// players' gross totals or Callaway / hidden-hole nets, lowest first, each with its members and a
// summary line.
Status CallawayHiddenGroupTotals(ReportContext& context);

}  // namespace quorvel
