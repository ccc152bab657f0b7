#pragma once

#include "core/rules/handicap_rule_set.h"

namespace quorvel {

// The USGA and RCGA (Canada) rules: equitable stroke control, the best 10 of the last 20
// differentials times 0.96 truncated to tenths, at most 40.4, and a course handicap from the slope.
const HandicapRuleSet& UsgaRuleSet();
const HandicapRuleSet& RcgaRuleSet();

}  // namespace quorvel
