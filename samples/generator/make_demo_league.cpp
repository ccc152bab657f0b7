// Writes the demo league into a folder: two course settings, the program settings, a description and
// THURSDAY.REC, a twilight league of 8 players in 2 groups with nine weeks in the season block and the
// tenth week as the current round. Every round goes through the same score-grid and save rules as a
// round typed on the main window, so nets, count-back and handicaps are the program's own.
//
//   quorvel-make-demo samples/demo

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "core/common/date.h"
#include "core/data/competition_file.h"
#include "core/data/data_files.h"
#include "core/data/data_folder.h"
#include "core/entry/save_score.h"
#include "core/entry/score_grid.h"
#include "core/rules/update_handicap.h"
#include "core/season/season_action.h"
#include "core/setup/course_settings.h"

namespace {

using namespace quorvel;

// A small fixed pseudo-random sequence, so that the files come out the same on every machine.
class Dice {
public:
    double Next()
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / 9007199254740992.0;
    }
    int Between(int low, int high) { return low + static_cast<int>(Next() * (high - low + 1)); }

private:
    std::uint64_t state_ = 20261222;
};

CourseRecord MakeCourse(const std::string& name, const HoleArray& par, const HoleArray& rank, float front,
                        float back, std::int16_t frontSlope, std::int16_t backSlope)
{
    CourseRecord course;
    course.courseName = name;
    course.par = par;
    course.hcpRank = rank;
    int total = 0;
    for (const auto p : par) {
        total += p;
    }
    course.totalPar = static_cast<std::int16_t>(total);
    // The totals as the course settings window derives them.
    const CourseTotals totals = DeriveCourseTotals(front, back, frontSlope, backSlope);
    course.rating = {front, back, totals.totalRating};
    course.slope = {frontSlope, backSlope, totals.totalSlope};
    return course;
}

struct Golfer {
    const char* name;
    std::int16_t group;
    float index;   // handicap index when the season starts
    double skill;  // strokes over par per hole, on average
};

// One hole: par, or a few strokes either side, around the golfer's usual score.
int HoleScore(Dice& dice, int par, double skill)
{
    const double roll = dice.Next() + skill - 0.5;
    int over = 0;
    if (roll < -0.32) {
        over = -1;
    } else if (roll < 0.35) {
        over = 0;
    } else if (roll < 0.85) {
        over = 1;
    } else if (roll < 1.15) {
        over = 2;
    } else {
        over = 3;
    }
    return std::max(1, par + over);
}

CalendarDate AddDays(CalendarDate date, int days)
{
    static constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    date.day += days;
    while (date.day > kMonthDays[date.month - 1]) {
        date.day -= kMonthDays[date.month - 1];
        if (++date.month > 12) {
            date.month = 1;
            ++date.year;
        }
    }
    return date;
}

// The round a golfer plays, typed into the score grid hole by hole as on the main window.
EntryValues PlayRound(Dice& dice, const CourseRecord& course, const PlayerRecord& player, double skill)
{
    ScoreGrid grid(course, player.courseHandicap);
    int putts = 0;
    int fairways = 0;
    int greens = 0;
    for (int hole = 1; hole <= kHoles; ++hole) {
        const int par = course.par[static_cast<std::size_t>(hole - 1)];
        const int score = HoleScore(dice, par, skill);
        grid.TypeHole(hole, std::to_string(score));
        (void)grid.LeaveHole(hole);
        putts += std::min(score - 1, dice.Next() < 0.2 ? 1 : (dice.Next() < 0.85 ? 2 : 3));
        fairways += (par > 3 && dice.Next() > skill * 0.6) ? 1 : 0;
        greens += (score <= par && dice.Next() < 0.8) ? 1 : 0;
    }
    grid.TypeStatistic(kFairwaysBox, std::to_string(fairways));
    grid.TypeStatistic(kSandSavesBox, std::to_string(dice.Between(0, 2)));
    grid.TypeStatistic(kGreensBox, std::to_string(greens));
    grid.TypeStatistic(kPuttsBox, std::to_string(putts));
    return grid.values();
}

std::string Description()
{
    return "Thursday Twilight League - demo season\r\n\r\n"
           "Eight players in two foursomes play nine holes and back every Thursday at Maple Ridge. "
           "Nine weeks are already in the season block; week ten has been entered as the current "
           "round and waits for the results to be printed.\r\n\r\n"
           "Try it: Competition > Select File picks THURSDAY.REC; click a player to see the round; "
           "type a new round in the grid and press Save.";
}

int Run(const std::filesystem::path& root)
{
    const DataFolder folder(root);
    auto opened = OpenDataFiles(folder);
    if (!opened) {
        std::cerr << opened.error().message << '\n';
        return 1;
    }

    SettingsRecord settings = opened->settings;
    settings.usgaRules = HandicapRules::Usga;
    settings.SetHandicapsCalculated(true);
    settings.SetStatsAllowed(true);
    settings.SetTipsShown(true);
    settings.hcpMultiplier = 2.8F;
    settings.hiddenHoles = {3, 7, 9, 12, 14, 17};
    settings.seasonRoundCount = 0;  // the weekly season updates below count up to nine

    const CourseRecord maple =
        MakeCourse("MAPLE RIDGE - WHITE TEES", {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4},
                   {7, 3, 15, 1, 11, 5, 17, 13, 9, 8, 16, 4, 12, 2, 10, 18, 6, 14}, 35.4F, 35.9F, 127, 131);
    const CourseRecord cedar =
        MakeCourse("CEDAR CREEK - BLUE TEES", {5, 4, 4, 3, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 3, 4, 4, 5},
                   {5, 1, 7, 9, 3, 6, 8, 2, 4, 3, 1, 9, 5, 7, 8, 2, 6, 4}, 36.2F, 36.0F, 133, 130);
    const CourseFile courses = OpenCourseFile(folder);
    CourseFile::All courseFile;
    courseFile.records = {maple, cedar};
    Status ok = courses.WriteAll(courseFile);

    std::string description = Description();
    description.resize(kDescriptionLength, ' ');
    ok = ok ? WriteFileAtomically(folder.Resolve(kDescriptionFileName),
                                  Bytes(description.begin(), description.end()))
            : ok;

    const std::vector<Golfer> golfers = {
        {"ALICE BRENNAN", 1, 8.4F, 0.33},      {"MARCUS ORTEGA", 1, 14.2F, 0.52},
        {"PRIYA NATARAJAN", 1, 4.1F, 0.18},    {"TOM KOWALSKI", 1, 21.5F, 0.76},
        {"HELEN FAIRWEATHER", 2, 11.0F, 0.40}, {"DEV OKAFOR", 2, 17.8F, 0.64},
        {"SAM LINDQVIST", 2, 2.3F, 0.12},      {"ROSA DELGADO", 2, 25.0F, 0.88},
    };
    CompetitionFile::All league;
    for (const auto& golfer : golfers) {
        PlayerRecord player;
        ClearPlayerRecord(player);
        player.name = golfer.name;
        player.SetInPlay(true);
        player.group = golfer.group;
        player.courseNo = 1;
        player.handicapIndex = golfer.index;
        UpdateHandicap(player, HandicapUpdate::Recompute, maple, settings, CalendarDate{2026, 8, 6});
        league.records.push_back(player);
    }

    Dice dice;
    CalendarDate night{2026, 8, 6};
    constexpr int kWeeks = 10;
    for (int week = 0; week < kWeeks; ++week, night = AddDays(night, 7)) {
        for (std::size_t i = 0; i < league.records.size(); ++i) {
            PlayerRecord& player = league.records[i];
            EraseCurrentRound(player);
            const EntryValues round = PlayRound(dice, maple, player, golfers[i].skill);
            SaveOutcome saved = EnterRound(player, round, settings, maple, night);
            player = saved.record;
        }
        // Weeks already closed went into the season block through the season update, as on the Clear/Update
        // window.
        if (week + 1 < kWeeks) {
            ApplySeasonAction(league.records, settings, SeasonBoxes{});
        }
    }
    ok = ok ? OpenCompetitionFile(folder, "THURSDAY.REC").WriteAll(league) : ok;
    ok = ok ? WriteSettings(folder, settings) : ok;
    if (!ok) {
        std::cerr << ok.error().message << '\n';
        return 1;
    }
    std::cout << "Demo league written to " << root.string() << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: quorvel-make-demo FOLDER\n";
        return 2;
    }
    return Run(argv[1]);
}
