#pragma once

#include "core/competitions/report_context.h"

namespace quorvel {

// "Multiple Rounds" for Standard, Callaway, Quota Points and Hidden Hole: every player ranked by his
// season sum, with (on paper) his round-by-round figures.
Status SeasonReport(ReportContext& context);

}  // namespace quorvel
