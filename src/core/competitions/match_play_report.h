#pragma once

#include "core/competitions/report_context.h"

namespace quorvel {

// Match points of every player against the field (or his group), stored in the records and listed
// most points first. Beeps on an empty competition.
Status MatchPlayReport(ReportContext& context);

}  // namespace quorvel
