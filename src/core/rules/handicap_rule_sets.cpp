/*
 * Holds the table that ties a rule set's id and its texts to the object that does the calculating.
 * The list for the settings window and the lookup by id or by settings read the same table, so a
 * row added there reaches them all.
 */
#include <algorithm>
#include <array>

#include "core/rules/classic_rule_set.h"
#include "core/rules/handicap_rule_set.h"
#include "core/rules/whs_rules.h"

namespace quorvel {

namespace {

// One row per rule set, in the order the settings window lists them.
const std::array<RuleSetEntry, 3>& Entries()
{
    // Built on first use, which in turn creates the rule set objects the rows refer to. It lives
    // until the program ends, so the span and references handed out stay valid.
    static const std::array<RuleSetEntry, 3> entries{{
        {HandicapRules::Usga, "USGA", " USGA Handicapping (before 2020)",
         " Select for USGA handicap rulings: ESC limits, best 10 of 20 differentials x 0.96", UsgaRuleSet()},
        {HandicapRules::Rcga, "RCGA", " Set for RCGA Handicapping (Canada)",
         " Select for RCGA (Canadian) handicap rulings", RcgaRuleSet()},
        {HandicapRules::Whs, "WHS", " World Handicap System (2024)",
         " Select for World Handicap System rulings: net double bogey, best 8 of 20 differentials",
         WhsRuleSet()},
    }};
    return entries;
}

}  // namespace

std::span<const RuleSetEntry> RuleSetList()
{
    return Entries();
}

const RuleSetEntry& RuleSetEntryOf(HandicapRules id)
{
    const auto& entries = Entries();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [id](const RuleSetEntry& entry) { return entry.id == id; });
    // An id without a row gets the first one, USGA.
    return found != entries.end() ? *found : entries.front();
}

const HandicapRuleSet& RuleSetOf(const SettingsRecord& settings)
{
    return RuleSetEntryOf(settings.usgaRules).rules;
}

}  // namespace quorvel
