#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/common/cp1252.h"
#include "core/competitions/report_context.h"

namespace quorvel {

// The short names of a selection that the command line takes and saved file names carry.
inline constexpr std::array<std::pair<std::string_view, CompType>, kCompTypeCount> kCompTypeKeys = {{
    {"standard", CompType::Standard},
    {"callaway", CompType::Callaway},
    {"skins", CompType::Skins},
    {"quota", CompType::QuotaPoints},
    {"hidden", CompType::HiddenHole},
    {"bestball", CompType::BestBall},
    {"match", CompType::MatchPlay},
}};
inline constexpr std::array<std::pair<std::string_view, GroupMethod>, kGroupMethodCount> kGroupMethodKeys = {{
    {"individual", GroupMethod::Individual},
    {"totals", GroupMethod::GroupTotals},
    {"within", GroupMethod::WithinGroups},
    {"season", GroupMethod::MultipleRounds},
}};
inline constexpr std::array<std::pair<std::string_view, SortBasis>, kSortBasisCount> kSortBasisKeys = {{
    {"gross", SortBasis::Gross},
    {"net", SortBasis::Net},
}};

template <class Table, class Value>
std::string_view KeyOf(const Table& table, Value value)
{
    for (const auto& [key, entry] : table) {
        if (entry == value) {
            return key;
        }
    }
    return {};
}

// What a saved report is, for its file name: "callaway-net", "standard-within-gross" (individual
// listings leave the group out).
inline std::string ReportFileWhat(const ReportSelection& selection)
{
    std::string what(KeyOf(kCompTypeKeys, selection.compType));
    if (selection.groupMethod != GroupMethod::Individual) {
        what += "-" + std::string(KeyOf(kGroupMethodKeys, selection.groupMethod));
    }
    return what + "-" + std::string(KeyOf(kSortBasisKeys, selection.sortBasis));
}

// The title a saved PDF file carries, in Windows-1252: "THURSDAY.REC  Net Callaway Individual".
inline std::string ReportDocumentTitle(std::string_view competitionFile, const ReportSelection& selection)
{
    return FileNameAsCp1252(competitionFile) + "  " + std::string(SortBasisCaption(selection.sortBasis)) +
           " " + std::string(CompTypeCaption(selection.compType)) + " " +
           std::string(GroupMethodCaption(selection.groupMethod));
}

}  // namespace quorvel
