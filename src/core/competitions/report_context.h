#pragma once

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

inline constexpr int kCompTypeCount = 7;
inline constexpr int kGroupMethodCount = 4;
inline constexpr int kSortBasisCount = 2;

struct ReportSelection {
    CompType compType = CompType::Standard;
    GroupMethod groupMethod = GroupMethod::Individual;
    SortBasis sortBasis = SortBasis::Gross;
    OutputMode output = OutputMode::Display;
};

// The captions the selection window shows: "Standard", "Group Totals", "Gross", ... (empty for a code
// outside the table).
std::string_view CompTypeCaption(CompType type);
std::string_view GroupMethodCaption(GroupMethod method);
std::string_view SortBasisCaption(SortBasis basis);

// What a report works on. The records are the competition file loaded whole (record n is players[n-1]);
// a report changes them in memory and says so, and its caller writes them back once.
struct ReportContext {
    ReportSelection selection;
    std::vector<PlayerRecord>& players;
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

// A report: runs to its end on the context. A refusal is a message for the user.
using ReportFunction = Status (*)(ReportContext&);

}  // namespace quorvel
