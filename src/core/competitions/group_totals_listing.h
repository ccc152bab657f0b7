#pragma once

// How the Callaway, Hidden Hole and Quota Points group totals put their sorted group table out, on
// screen or on paper (stroke_group_totals.cpp, quota_reports.cpp).

#include <span>
#include <vector>

#include "core/competitions/group_totals.h"
#include "core/competitions/report_writer.h"
#include "core/reports/listing_lines.h"

namespace quorvel {

// Lists every group of the sorted table with a total above 0, in the table's order: show(slot,
// members) fills the display grid with one group after another; print(slot, members, lines) adds a
// group's printed lines, and runs on several threads at once for a club field, so it only reads.
template <class Show, class Print>
void ListGroups(ReportWriter& out, const GroupTable& table, const SlotMembers& members, const Show& show,
                const Print& print)
{
    std::vector<std::size_t> listed;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].group > 0 && table[i].total > 0) {
            listed.push_back(i);
        }
    }
    if (out.display()) {
        for (const std::size_t i : listed) {
            show(table[i], members[i]);
        }
        return;
    }
    PrintListingLines(out.job(), std::span<const std::size_t>(listed),
                      [&](std::size_t i, ListingLines& lines) { print(table[i], members[i], lines); });
}

}  // namespace quorvel
