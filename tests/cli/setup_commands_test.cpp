// quorvel-cli courses, course add|update|delete and settings on a temporary data folder.

#include <gtest/gtest.h>

#include "cli_runner.h"
#include "core/data/data_files.h"

namespace quorvel {
namespace {

using test::RunCli;
using test::TempFolder;

// Each nine adds up to 4+4+3+5+4+4+3+5+4 = 36, so the par of the course is 72.
const std::string kPars = "4,4,3,5,4,4,3,5,4,4,4,3,5,4,4,3,5,4";
// The front nine has the odd ranks and the back nine the even ones, so each rank from 1 to 18
// occurs once.
const std::string kRanks = "1,3,5,7,9,11,13,15,17,2,4,6,8,10,12,14,16,18";

// Starts from an empty folder with no courses or settings written in advance, so the tests also
// cover what the commands do on first use.
class SetupCommandsTest : public testing::Test {
protected:
    test::CliRun Run(const std::vector<std::string>& args) { return RunCli(temp.path(), args); }

    // Course settings are numbered from 1. The record is used without a check, so a test may only
    // ask for a setting that exists.
    CourseRecord Course(int n) const { return *OpenCourseFile(DataFolder(temp.path())).Read(n); }

    TempFolder temp;
};

TEST_F(SetupCommandsTest, CourseAddDerivesTheMissingTotalsAndCoursesListsThem)
{
    auto added = Run({"course", "add", "Pine Valley Blue", "--par", kPars, "--rank", kRanks, "--rating",
                      "35.2,36.1", "--slope", "120,125"});
    ASSERT_EQ(added.exitCode, 0) << added.err;
    EXPECT_NE(added.out.find("Added course setting 1"), std::string::npos);
    const CourseRecord course = Course(1);
    EXPECT_EQ(course.courseName, "PINE VALLEY BLUE");
    EXPECT_EQ(course.totalPar, 72);
    // The rating for 18 holes is the sum of the nines, 35.2 + 36.1 = 71.3. The slope is their
    // mean, (120 + 125) / 2 = 122.5, rounded up to 123.
    EXPECT_FLOAT_EQ(course.rating[kTotal], 71.3f);
    EXPECT_EQ(course.slope[kTotal], 123);

    // A course of nine holes: nine pars are accepted, and the back nine is given as 0 in both
    // rating and slope.
    ASSERT_EQ(Run({"course", "add", "Oak nine", "--par", "4,4,3,5,4,4,3,5,4", "--rating", "35.2,0,35.0",
                   "--slope", "121,0"})
                  .exitCode,
              0);
    const CourseRecord nine = Course(2);
    // Index 9 is the tenth hole, the first one that was not given.
    EXPECT_EQ(nine.par[9], 0);
    EXPECT_EQ(nine.totalPar, 36);
    EXPECT_FLOAT_EQ(nine.rating[kTotal], 35.0f);  // given, not derived
    // A back nine of 0 does not enter the mean, which would give about 61, so the front slope of
    // 121 stands for the course.
    EXPECT_EQ(nine.slope[kTotal], 121);

    auto list = Run({"courses"});
    ASSERT_EQ(list.exitCode, 0);
    // The blanks count here: the search text fixes the width of the columns as well as the values.
    EXPECT_NE(list.out.find("  1  PINE VALLEY BLUE            72   35.2  36.1  71.3   120  125  123"),
              std::string::npos)
        << list.out;
    EXPECT_NE(list.out.find("  2  OAK NINE                    36   35.2   0.0  35.0   121    0  121"),
              std::string::npos)
        << list.out;
}

TEST_F(SetupCommandsTest, CourseUpdateChangesOnlyWhatIsGivenAndDeleteMovesTheRestUp)
{
    for (const char* name : {"ONE", "TWO", "THREE"}) {
        ASSERT_EQ(
            Run({"course", "add", name, "--par", kPars, "--rating", "35,36", "--slope", "120,122"}).exitCode,
            0);
    }
    auto updated = Run({"course", "update", "2", "--slope", "130,131"});
    ASSERT_EQ(updated.exitCode, 0) << updated.err;
    // The total follows the new nines: (130 + 131) / 2 = 130.5, rounded up to 131. Par, rating (35
    // + 36 = 71) and name were not given and must stay.
    EXPECT_EQ(Course(2).slope[kTotal], 131);
    EXPECT_EQ(Course(2).totalPar, 72);
    EXPECT_FLOAT_EQ(Course(2).rating[kTotal], 71.0f);
    EXPECT_EQ(Course(2).courseName, "TWO");

    auto deleted = Run({"course", "delete", "2"});
    ASSERT_EQ(deleted.exitCode, 0) << deleted.err;
    EXPECT_EQ(OpenCourseFile(DataFolder(temp.path())).Count(), 2);
    // THREE was setting 3 and is now 2. The numbers are positions in the file, so they change when
    // an earlier setting is deleted.
    EXPECT_EQ(Course(2).courseName, "THREE");
    EXPECT_TRUE(std::filesystem::exists(temp / "courses.bak"));
}

TEST_F(SetupCommandsTest, CourseCommandsRefuseWhatTheWindowCannotDo)
{
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    // Values the command understands but cannot accept end with 1, while a missing argument is a
    // usage error and ends with 2. The update case fails because no setting has been stored yet.
    const std::vector<Case> cases = {
        {{"course", "add", "BAD", "--par", "4,4,3"}, 1},              // neither 9 nor 18 pars
        {{"course", "add", "BAD", "--rating", "35,x"}, 1},            // not a number
        {{"course", "add", "BAD", "--slope", "120,125,130,140"}, 1},  // too many
        {{"course", "add", "   "}, 1},                                // no name
        {{"course", "update", "1", "--par", kPars}, 1},               // no such setting
        {{"course", "delete", "0"}, 1},                               // nothing selected
        {{"course", "delete"}, 2},                                    // usage
    };
    for (const auto& c : cases) {
        auto run = Run(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args[1] << ' ' << run.err;
        EXPECT_FALSE(run.err.empty());
    }
    EXPECT_EQ(Run({"course", "delete", "0"}).err, "Select a Course\n");
    // None of the refused add commands may leave a record behind, not even a partly filled one.
    EXPECT_EQ(OpenCourseFile(DataFolder(temp.path())).Count(), 0);
}

TEST_F(SetupCommandsTest, SettingsShowsAndSetsTheFieldsOfTheWindow)
{
    auto shown = Run({"settings"});
    ASSERT_EQ(shown.exitCode, 0);
    // These are the values of a folder without saved settings. handicapRules=WHS and usgaRules=W
    // show one stored field under two names.
    for (const char* field : {"handicapRules=WHS", "usgaRules=W", "pcc=0", "calcHandicaps=Y", "showTips=Y",
                              "allowStats=Y", "hcpMultiplier=0", "hiddenHoles=0,0,0,0,0,0",
                              "pointAllowance=0,0,0,0,0,0", "roundListWrap=26", "maxPlayers=12"}) {
        EXPECT_NE(shown.out.find(field), std::string::npos) << field;
    }

    // One command takes several assignments. The lower-case n is stored as N, and usgaRules=N
    // selects the RCGA rules.
    auto set = Run({"settings", "usgaRules=N", "showTips=n", "hcpMultiplier=2.5",
                    "hiddenHoles=2,5,8,11,14,17", "roundListWrap=13", "maxPlayers=300"});
    ASSERT_EQ(set.exitCode, 0) << set.err;
    auto settings = ReadSettings(DataFolder(temp.path()));
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->usgaRules, HandicapRules::Rcga);
    EXPECT_EQ(settings->showTips, "N");
    EXPECT_FLOAT_EQ(settings->hcpMultiplier, 2.5f);
    EXPECT_EQ(settings->hiddenHoles, (std::array<std::int16_t, 6>{2, 5, 8, 11, 14, 17}));
    // Not assigned above, and listed as six zeros before, yet saving the settings fills it in.
    EXPECT_EQ(settings->pointAllowance,
              (std::array<std::int16_t, 6>{0, 1, 2, 3, 4, 5}));  // the window's defaults
    EXPECT_EQ(settings->roundListWrap, 13);
    EXPECT_EQ(settings->maxPlayers, 300);
    // A field that was not named keeps its value.
    EXPECT_EQ(settings->calcHandicaps, "Y");

    // Covers an unknown word, three holes where six are needed, an unknown field, text for a
    // number, a missing equals sign, and player limits that are too small, too large, fractional
    // or not numeric. 32768 is one more than a signed 16-bit number can hold.
    for (const char* bad :
         {"usgaRules=maybe", "hiddenHoles=1,2,3", "nosuch=1", "hcpMultiplier=abc", "usgaRules",
          "maxPlayers=1", "maxPlayers=32768", "maxPlayers=12.5", "maxPlayers=ten"}) {
        auto refused = Run({"settings", bad});
        EXPECT_EQ(refused.exitCode, 1) << bad;
    }
    // The values saved by the good command are still there, so the refused ones wrote nothing over
    // them.
    EXPECT_EQ(ReadSettings(DataFolder(temp.path()))->usgaRules, HandicapRules::Rcga);
    EXPECT_EQ(ReadSettings(DataFolder(temp.path()))->maxPlayers, 300);
}

TEST_F(SetupCommandsTest, HandicapRulesAndTheDaysPlayingConditions)
{
    struct Case {
        const char* assignment;
        HandicapRules rules;
        const char* shown;
    };
    // The rules can be set by name or by the letters W, Y and N, and either way shows up under
    // both fields. The cases share one folder and build on each other, and the last one leaves the
    // USGA rules in force for the check at the end.
    for (const auto& c : {Case{"handicapRules=usga", HandicapRules::Usga, "handicapRules=USGA"},
                          Case{"handicapRules=RCGA", HandicapRules::Rcga, "usgaRules=N"},
                          Case{"usgaRules=W", HandicapRules::Whs, "handicapRules=WHS"},
                          Case{"usgaRules=Y", HandicapRules::Usga, "usgaRules=Y"}}) {
        auto set = Run({"settings", c.assignment});
        ASSERT_EQ(set.exitCode, 0) << c.assignment << set.err;
        EXPECT_NE(set.out.find(c.shown), std::string::npos) << c.assignment;
        EXPECT_EQ(ReadSettings(DataFolder(temp.path()))->usgaRules, c.rules) << c.assignment;
    }
    ASSERT_EQ(Run({"settings", "pcc=-1"}).exitCode, 0);
    EXPECT_EQ(ReadSettings(DataFolder(temp.path()))->pcc, -1);
    EXPECT_NE(Run({"settings"}).out.find("pcc=-1"), std::string::npos);
    // The value -1 was accepted just above, so -2 tests the step below the lower limit, and 4 lies
    // above the upper one. Fractions and unknown rule names are refused too.
    for (const char* bad : {"pcc=4", "pcc=-2", "pcc=1.5", "handicapRules=ESC", "usgaRules=X"}) {
        auto refused = Run({"settings", bad});
        EXPECT_EQ(refused.exitCode, 1) << bad;
        EXPECT_FALSE(refused.err.empty()) << bad;
    }
    EXPECT_EQ(ReadSettings(DataFolder(temp.path()))->pcc, -1);
    // The rules are still those of the last good case, so neither bad rule name changed them.
    EXPECT_EQ(ReadSettings(DataFolder(temp.path()))->usgaRules, HandicapRules::Usga);
}

TEST_F(SetupCommandsTest, RandomHiddenDrawsAndSavesASoundSelection)
{
    ASSERT_EQ(Run({"settings", "--random-hidden"}).exitCode, 0);
    const auto holes = ReadSettings(DataFolder(temp.path()))->hiddenHoles;
    // The draw is random, so the test checks its rules and not its values: three holes from 1 to 9
    // and three from 10 to 18. The strict comparisons demand rising order and so rule out
    // duplicates.
    EXPECT_TRUE(holes[0] >= 1 && holes[0] < holes[1] && holes[1] < holes[2] && holes[2] <= 9);
    EXPECT_TRUE(holes[3] >= 10 && holes[3] < holes[4] && holes[4] < holes[5] && holes[5] <= 18);
}

TEST_F(SetupCommandsTest, EveryCommandHasHelp)
{
    // The first element spells out its type because the compiler cannot deduce one from nested
    // braces alone.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"courses", "--help"},
                                                 {"course", "add", "--help"},
                                                 {"course", "update", "--help"},
                                                 {"course", "delete", "--help"},
                                                 {"settings", "--help"}}) {
        auto help = Run(args);
        // Help must work without the arguments a command otherwise needs, such as the number for
        // course delete.
        EXPECT_EQ(help.exitCode, 0) << args[0];
        EXPECT_NE(help.out.find("Usage"), std::string::npos) << args[0];
    }
}

}  // namespace
}  // namespace quorvel
