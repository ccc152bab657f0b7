/*
 * Checks the round trip between the stored settings record and the boxes of the settings form.
 * ShowSettingsForm fills a form from a record, ApplySettingsForm makes a new record from the old
 * one and the form or refuses, and SaveSettingsForm also writes the result to the data folder. The
 * trip is not symmetrical: a stored zero may be shown as a default, and saving then stores that
 * default.
 */
#include "core/setup/program_settings.h"

#include <gtest/gtest.h>

#include "core/data/data_files.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

// Point allowances, hidden holes, multiplier and roster limit stay unset, so a form opened from
// this record shows what stands in for missing values. The data path is set so that its removal on
// saving can be seen.
SettingsRecord Stored()
{
    SettingsRecord settings;
    settings.usgaRules = HandicapRules::Usga;
    settings.calcHandicaps = "Y";
    settings.showTips = "N";
    settings.allowStats = "Y";
    settings.dataPath = "C:\\QUORVEL";
    return settings;
}

TEST(SettingsFormTest, OpensWithTheDefaultAllowancesWhenNoneAreStored)
{
    const SettingsForm form = ShowSettingsForm(Stored());
    const std::array<std::string, 6> defaults = {"", "1", "2", "3", "4", "5"};
    EXPECT_EQ(form.pointAllowance, defaults);
    EXPECT_EQ(form.hiddenHoles, (std::array<std::string, 6>{}));
    EXPECT_EQ(form.hcpMultiplier, "");
    EXPECT_EQ(form.rules, HandicapRules::Usga);
    EXPECT_TRUE(form.calcHandicaps);
    EXPECT_FALSE(form.showTips);
    EXPECT_TRUE(form.allowStats);
}

TEST(SettingsFormTest, OpensWithTheStoredValuesWhenTheyAreNotZero)
{
    SettingsRecord settings = Stored();
    settings.usgaRules = HandicapRules::Rcga;
    settings.pointAllowance = {-1, 0, 2, 4, 6, 0};
    settings.hiddenHoles = {2, 5, 8, 0, 14, 17};
    settings.hcpMultiplier = 2.5f;
    const SettingsForm form = ShowSettingsForm(settings);
    EXPECT_EQ(form.rules, HandicapRules::Rcga);
    // A stored 0 shows as the default of its place: 1 in the second box and 5 in the last. The
    // first place has no default, so its 0 shows as an empty box.
    EXPECT_EQ(form.pointAllowance, (std::array<std::string, 6>{"-1", "1", "2", "4", "6", "5"}));
    EXPECT_EQ(form.hiddenHoles, (std::array<std::string, 6>{"2", "5", "8", "", "14", "17"}));
    EXPECT_EQ(form.hcpMultiplier, "2.5");
}

TEST(SettingsFormTest, ClosingUnchangedStoresTheDefaultsAndEmptiesTheDataPath)
{
    const SettingsRecord settings = Stored();
    auto saved = ApplySettingsForm(settings, ShowSettingsForm(settings));
    ASSERT_TRUE(saved);
    // The defaults shown for zeros are now real values in the record; the empty first box is
    // stored as 0.
    EXPECT_EQ(saved->pointAllowance, (std::array<std::int16_t, 6>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(saved->dataPath, "");
    EXPECT_EQ(saved->showTips, "N");
    EXPECT_EQ(saved->usgaRules, HandicapRules::Usga);
    EXPECT_EQ(saved->hcpMultiplier, 0.0f);
}

TEST(SettingsFormTest, SavesTheBoxesAsTheRecordHoldsThem)
{
    SettingsForm form;
    form.rules = HandicapRules::Rcga;
    form.showTips = true;
    form.pointAllowance = {"2.5", "3.5", "", "7", "8", "9"};  // rounded, halves to even
    form.hiddenHoles = {"3", "6", "9", "12", "40", "12"};     // stored as typed, not checked
    form.hcpMultiplier = "2.75";
    form.maxPlayers = "40";
    auto saved = ApplySettingsForm(Stored(), form);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->usgaRules, HandicapRules::Rcga);
    EXPECT_EQ(saved->calcHandicaps, "N");
    EXPECT_EQ(saved->showTips, "Y");
    EXPECT_EQ(saved->allowStats, "N");
    // An emptied box is stored as 0, not as its default, which is put in when the form is next
    // shown.
    EXPECT_EQ(saved->pointAllowance, (std::array<std::int16_t, 6>{2, 4, 0, 7, 8, 9}));
    EXPECT_EQ(saved->hiddenHoles, (std::array<std::int16_t, 6>{3, 6, 9, 12, 40, 12}));
    EXPECT_FLOAT_EQ(saved->hcpMultiplier, 2.75f);
    EXPECT_EQ(saved->maxPlayers, 40);
}

TEST(SettingsFormTest, RosterLimitShowsAsInForceAndSavesOnlyInItsRange)
{
    SettingsRecord settings = Stored();
    EXPECT_EQ(ShowSettingsForm(settings).maxPlayers, "12");  // never set
    settings.maxPlayers = 300;
    EXPECT_EQ(ShowSettingsForm(settings).maxPlayers, "300");

    const std::pair<std::string, int> cases[] = {{"2", 2}, {"32767", 32767}, {"075", 75},
                                                 {"1", 0}, {"32768", 0},     {"", 0}};
    for (const auto& [typed, stored] : cases) {
        SettingsForm form = ShowSettingsForm(settings);
        form.maxPlayers = typed;
        auto saved = ApplySettingsForm(settings, form);
        // A refused form counts as 0, so the last three cases do not tell a refusal from a stored
        // 0. Either way the old 300 is not kept.
        EXPECT_EQ(saved ? saved->maxPlayers : 0, stored) << typed;
    }
}

TEST(SettingsFormTest, RefusesNumbersTooLargeForTheRecord)
{
    // Just one box of each pair is too large, since either alone must be enough to refuse the
    // save. The record's fields hold 16 bits, at most 32767.
    for (const auto& [allowance, hole] :
         std::vector<std::pair<std::string, std::string>>{{"40000", "1"}, {"1", "99999"}}) {
        SettingsForm form = ShowSettingsForm(Stored());
        form.pointAllowance[3] = allowance;
        form.hiddenHoles[0] = hole;
        EXPECT_FALSE(ApplySettingsForm(Stored(), form)) << allowance << ' ' << hole;
    }
}

TEST(SettingsFormTest, SaveWritesRecordOneAndKeepsTheBytesTheWindowDoesNotEdit)
{
    test::TempFolder temp;
    const DataFolder folder(temp.path());
    auto opened = OpenDataFiles(folder);
    ASSERT_TRUE(opened);
    SettingsRecord settings = opened->settings;
    // These three values are not touched through the form and must come back from the file as they
    // are set here.
    settings.seasonRoundCount = 7;
    settings.holeAverage[4] = 4.25f;
    settings.raw[0] = 0x5A;  // a reserved byte
    ASSERT_TRUE(WriteSettings(folder, settings));
    settings = *ReadSettings(folder);

    SettingsForm form = ShowSettingsForm(settings);
    form.rules = HandicapRules::Rcga;
    auto saved = SaveSettingsForm(folder, settings, form);
    ASSERT_TRUE(saved);

    auto reread = ReadSettings(folder);
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->usgaRules, HandicapRules::Rcga);
    EXPECT_EQ(reread->pointAllowance, (std::array<std::int16_t, 6>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(reread->seasonRoundCount, 7);
    EXPECT_FLOAT_EQ(reread->holeAverage[4], 4.25f);
    EXPECT_EQ(reread->raw[0], 0x5A);
    EXPECT_EQ(reread->maxCourses, kMaxCourses);
    // The file still has the length of one record: the save replaced it and added none.
    EXPECT_EQ(test::ReadBytes(temp / "Settings.qvl").size(), kSettingsRecordLength);
}

}  // namespace
}  // namespace quorvel
