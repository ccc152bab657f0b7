#pragma once

#include "core/competitions/report_context.h"

namespace quorvel {

// The holes won, hole by hole, with winner and winning score: for the whole field, or group by group
// with "Within Groups". Beeps on an empty competition. Nothing is written to the players.
Status SkinsReport(ReportContext& context);

}  // namespace quorvel
