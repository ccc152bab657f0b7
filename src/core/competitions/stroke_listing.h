#pragma once

#include "core/competitions/report_context.h"

namespace quorvel {

// The individual and within-groups listing of the Standard, Callaway and Hidden Hole competitions, on
// the display grid or the printer; a printed gross listing ends with the hole statistics.
Status StrokeListing(ReportContext& context);

}  // namespace quorvel
