#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "core/common/date.h"
#include "core/common/result.h"
#include "core/data/course_record.h"
#include "core/data/data_folder.h"
#include "core/data/player_record.h"
#include "core/data/settings_record.h"
#include "core/reports/display_grid.h"
#include "core/reports/printer.h"

namespace quorvel {

// The organiser's choice on the selection window.
enum class CompType { Standard = 1, Callaway, Skins, QuotaPoints, HiddenHole, BestBall, MatchPlay };
enum class GroupMethod { Individual = 1, GroupTotals, WithinGroups, MultipleRounds };
enum class SortBasis { Gross = 1, Net };
enum class OutputMode { Display, Print };

struct ReportSelection {
    CompType compType = CompType::Standard;
    GroupMethod groupMethod = GroupMethod::Individual;
    SortBasis sortBasis = SortBasis::Gross;
    OutputMode output = OutputMode::Display;
};

// The captions the selection window shows: "Standard", "Group Totals", "Gross", ... (empty for a code
// outside the table). The switch names every competition format and has no default, so a new format
// does not build until it has its caption; the counts follow from the captions.
constexpr std::string_view CompTypeCaption(CompType type)
{
    switch (type) {
        case CompType::Standard:
            return "Standard";
        case CompType::Callaway:
            return "Callaway";
        case CompType::Skins:
            return "Skins";
        case CompType::QuotaPoints:
            return "Quota Points";
        case CompType::HiddenHole:
            return "Hidden Hole";
        case CompType::BestBall:
            return "Best Ball";
        case CompType::MatchPlay:
            return "Match Play";
    }
    return {};
}

inline constexpr auto kGroupMethodCaptions =
    std::to_array<std::string_view>({"Individual", "Group Totals", "Within Groups", "Multiple Rounds"});
inline constexpr auto kSortBasisCaptions = std::to_array<std::string_view>({"Gross", "Net"});

constexpr std::string_view GroupMethodCaption(GroupMethod method)
{
    const auto index = static_cast<std::size_t>(method) - 1;
    return index < kGroupMethodCaptions.size() ? kGroupMethodCaptions[index] : std::string_view();
}

constexpr std::string_view SortBasisCaption(SortBasis basis)
{
    const auto index = static_cast<std::size_t>(basis) - 1;
    return index < kSortBasisCaptions.size() ? kSortBasisCaptions[index] : std::string_view();
}

// How many competition formats there are: the codes from 1 on that have a caption.
constexpr int CountCompTypes()
{
    int count = 0;
    while (!CompTypeCaption(static_cast<CompType>(count + 1)).empty()) {
        ++count;
    }
    return count;
}

inline constexpr int kCompTypeCount = CountCompTypes();
inline constexpr int kGroupMethodCount = static_cast<int>(kGroupMethodCaptions.size());
inline constexpr int kSortBasisCount = static_cast<int>(kSortBasisCaptions.size());

// What a report works on. The records are the competition file loaded whole (record n is players[n-1]);
// a report changes them in memory and says so, and its caller writes them back once.
struct ReportContext {
    ReportSelection selection;
    PlayerRecords& players;
    const CourseRecord& course;  // the competition's course setting (cleared when it has none)
    SettingsRecord& settings;
    CalendarDate today;           // printed in title lines
    Printer* printer = nullptr;   // print mode
    DisplayGrid* grid = nullptr;  // display mode
    const DataFolder* folder = nullptr;

    bool playersChanged = false;   // the records must be written back
    bool settingsChanged = false;  // the settings record must be written back
    bool beeped = false;           // the report ended with a beep (no players)

    bool gross() const { return selection.sortBasis == SortBasis::Gross; }
    bool display() const { return selection.output == OutputMode::Display; }
    int playerCount() const { return static_cast<int>(players.size()); }
};

// The lines a printed report takes a player at most (two in a listing, up to three in the season
// listing): the room it asks of its printer before it starts.
inline constexpr std::size_t kMostPrintedLinesAPlayer = 3;

// A report: runs to its end on the context. A refusal is a message for the user.
using ReportFunction = Status (*)(ReportContext&);

}  // namespace quorvel
