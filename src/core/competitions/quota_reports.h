#pragma once

#include "core/competitions/report_context.h"

namespace quorvel {

// The Quota Points listing, for the whole field ("Individual") or group by group ("Within Groups").
Status QuotaListing(ReportContext& context);

// The Quota Points group totals: groups ranked by their players' points, most first.
Status QuotaGroupTotals(ReportContext& context);

}  // namespace quorvel
