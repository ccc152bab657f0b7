// "Clear/Update": the questions asked and the files changed as the organiser closes a round or a season.

#include "gui/season/clear_update_window.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "gui/common/beep.h"
#include "gui/common/message_box.h"
#include "gui_fixture.h"

using namespace Qt::StringLiterals;
using namespace quorvel;
using namespace quorvel::gui;
using namespace quorvel::test;

namespace {

const std::string kLeague = "LEAGUE.REC";
// The three questions in the order they are asked. Which of them appear depends on the boxes
// checked, and the tests compare the exact texts.
const QString kClearScores = u"Are you Sure?"_s;
const QString kDisplayedAll = u"Have you Displayed/Printed all Sorts?"_s;
const QString kClearsSeason = u"This Clears Seasonal Totals. Are you Sure?"_s;

}  // namespace

// Runs the window against a real league folder. The fixture base supplies the league, the shared
// state, the scripted message answers and the window. A test checks boxes, presses Continue with
// its answers, then compares the messages asked with what the files and the state now hold.
class ClearUpdateWindowTest : public QObject, private WindowFixture<ClearUpdateWindow> {
    Q_OBJECT

private:
    ClearUpdateWindow* OpenWindow()
    {
        // Tests change the settings on disk, for example to 25 rounds, so the copy in the state is
        // read again before the window opens. Without this it could start from an old round count.
        state_.settingsRec = ReadSettings(league_->folder()).value();
        return ShowWindow();
    }

    void Continue(std::initializer_list<MessageAnswer> answers)
    {
        // Answers are used in the order given, after those already queued on messages_.
        ClickAnswering(window_->continueButton(), *messages_, answers);
    }

    PlayerRecord Player(int number) const { return league_->Player(kLeague, number); }
    // Reads the count from disk. The state keeps its own copy, so tests that change or protect the
    // count compare both.
    int StoredRounds() const { return ReadSettings(league_->folder()).value().seasonRoundCount; }

    // A played round: a countback total, its net, putts and the competition figures the reports stored.
    void PlayRound(int number, double gross, double net, int putts)
    {
        auto file = OpenCompetitionFile(league_->folder(), kLeague);
        PlayerRecord player = file.Read(number).value();
        // The holes are filler and do not add up to the totals: 18 fives make 90, not 81.96. The
        // totals are set directly, and the season figures are expected to come from them.
        player.holeScore.fill(5);
        player.netHoleScore.fill(4);
        player.grossScore = gross;
        player.netScore = net;
        player.putts = static_cast<std::int16_t>(putts);
        // Offset from the net so that each figure can be told apart once rounded: a net of 76.96
        // gives 75.46 here and 77.46 for the hidden net, stored as 75 and 77.
        player.callawayNet = static_cast<float>(net - 1.5);
        player.hiddenNet = static_cast<float>(net + 0.5);
        player.quotaPointsGross = 30;
        player.quotaPointsNet = 36;
        (void)file.Write(number, player);
    }

    void SetStoredRounds(int rounds)
    {
        league_->ChangeSettings(
            [rounds](SettingsRecord& s) { s.seasonRoundCount = static_cast<std::int16_t>(rounds); });
    }

private slots:
    void init()
    {
        // Must come first, as it prepares the league used below. Players are numbered in the order
        // added, so ANN PAR is 1, BOB BOGEY 2 and CY CUT 3.
        StartFixture();
        league_->AddCourse("OAK HILLS");
        league_->AddPlayer(kLeague, "ANN PAR", 1, 5);
        league_->AddPlayer(kLeague, "BOB BOGEY", 1, 20);
        league_->AddPlayer(kLeague, "CY CUT", 2, 12);
        PlayRound(1, 81.96, 76.96, 31);
        PlayRound(2, 95.0, 75.0, 36);
        // CY CUT did not play: zero totals.
        SetStoredRounds(3);
        state_.compFileName = kLeague;
        state_.competitionLoaded = true;
    }

    void cleanup() { EndFixture(); }

    void opensWithOnlyTheUpdateChecked()
    {
        OpenWindow();
        QCOMPARE(window_->windowTitle(), u"Clear/Update"_s);
        QCOMPARE(window_->clearScoresBox()->text(), u"Clear All Scores"_s);
        QVERIFY(!window_->clearScoresBox()->isChecked());
        // Because this box starts checked, pressing Continue on a fresh window already asks about
        // the sorts and stores the round.
        QVERIFY(window_->updateRoundsBox()->isChecked());
        QVERIFY(!window_->clearRoundsBox()->isChecked());
    }

    void closingTheRoundStoresItAndClearsTheScores()
    {
        OpenWindow();
        ClickMark(window_->clearScoresBox());
        // One Yes for clearing the scores and one for the update, which is checked from the start.
        Continue({MessageAnswer::Yes, MessageAnswer::Yes});
        QCOMPARE(messages_->texts(), (QStringList{kClearScores, kDisplayedAll}));
        for (const auto& asked : messages_->asked()) {
            QCOMPARE(asked.title, u"Attention"_s);
            QCOMPARE(asked.icon, MessageIcon::Question);
            QCOMPARE(asked.buttons, MessageButtons::YesNo);
        }
        const PlayerRecord ann = Player(1);
        // The stored count is also the index of the next free slot: with 3 rounds stored, this one
        // goes into slot 3.
        QCOMPARE(ann.seasonGross[3], 82.0);  // the total with its countback fraction, as a whole number
        // Equal to the single round because the earlier slots are empty.
        QCOMPARE(ann.seasonGrossSum, 82.0);
        QCOMPARE(ann.seasonNet[3], 77.0);
        QCOMPARE(ann.seasonPutts[3], std::int16_t{31});
        QCOMPARE(ann.seasonCallaway[3], std::int16_t{75});  // 75.46
        QCOMPARE(ann.seasonHidden[3], std::int16_t{77});    // 77.46
        QCOMPARE(ann.seasonQuotaNet[3], std::int16_t{36});
        // The round has to be stored before the scores are cleared; the other way round, slot 3
        // would have received 0.
        QCOMPARE(ann.grossScore, 0.0);
        QCOMPARE(ann.netScore, 0.0);
        QCOMPARE(ann.holeScore[17], std::int16_t{0});
        QCOMPARE(ann.netHoleScore[0], std::int16_t{0});
        QCOMPARE(ann.putts, std::int16_t{31});  // the statistics of the round stay
        QCOMPARE(Player(2).seasonGross[3], 95.0);
        // A player who did not play still has the round stored, as 0.
        QCOMPARE(Player(3).seasonGross[3], 0.0);
        QCOMPARE(StoredRounds(), 4);
        // The count in memory must move with the one on disk, since the next Continue in the same
        // window depends on it.
        QCOMPARE(state_.settingsRec.seasonRoundCount, std::int16_t{4});
        QCOMPARE(state_.playerCount, 3);
        // The window stays open with the boxes as they were.
        QVERIFY(window_->isVisible());
        QVERIFY(window_->clearScoresBox()->isChecked());
        QVERIFY(window_->updateRoundsBox()->isChecked());
    }

    void aNoChangesNothingAndAsksNoMore_data()
    {
        QTest::addColumn<bool>("clearScores");
        QTest::addColumn<bool>("clearSeason");
        // How many questions are answered Yes before the No, so each row expects one question more
        // than this number.
        QTest::addColumn<int>("yesBeforeNo");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("updateAfter");
        QTest::newRow("clear scores") << true << false << 0 << QStringList{kClearScores} << true;
        QTest::newRow("update") << true << false << 1 << QStringList{kClearScores, kDisplayedAll} << true;
        QTest::newRow("update alone") << false << false << 0 << QStringList{kDisplayedAll} << true;
        // Checking the clearing of the season unchecks the update, and it stays unchecked.
        QTest::newRow("clear season")
            << true << true << 2 << QStringList{kClearScores, kDisplayedAll, kClearsSeason} << false;
    }

    void aNoChangesNothingAndAsksNoMore()
    {
        QFETCH(bool, clearScores);
        QFETCH(bool, clearSeason);
        QFETCH(int, yesBeforeNo);
        QFETCH(QStringList, asked);
        QFETCH(bool, updateAfter);
        // Taken before the window opens, so the comparison also shows that opening it leaves the
        // file alone.
        const auto before = ReadBytes(league_->path() / kLeague);
        OpenWindow();
        if (clearScores) {
            ClickMark(window_->clearScoresBox());
        }
        if (clearSeason) {
            ClickMark(window_->clearRoundsBox());
        }
        // Queued ahead of the No. In the last row two questions have been agreed to when the third
        // is refused, yet the file must be unchanged: nothing may be written until all the answers
        // are in.
        for (int i = 0; i < yesBeforeNo; ++i) {
            messages_->Answer(MessageAnswer::Yes);
        }
        Continue({MessageAnswer::No});
        QCOMPARE(messages_->texts(), asked);
        QCOMPARE(ReadBytes(league_->path() / kLeague), before);
        QCOMPARE(StoredRounds(), 3);
        QCOMPARE(window_->updateRoundsBox()->isChecked(), updateAfter);
    }

    void onlyClearingTheSeasonBeeps()
    {
        const auto before = ReadBytes(league_->path() / kLeague);
        OpenWindow();
        // The order matters: checking the season box unchecks the update by itself, so a click on
        // the update after that would turn it on again.
        ClickMark(window_->updateRoundsBox());
        ClickMark(window_->clearRoundsBox());
        // The counter keeps running across tests, so the difference is checked and not the total.
        const int beeps = BeepCount();
        Continue({});
        QCOMPARE(BeepCount(), beeps + 1);
        QVERIFY(messages_->asked().isEmpty());
        QCOMPARE(ReadBytes(league_->path() / kLeague), before);
    }

    void theTwentySixthRoundIsTheLast()
    {
        // Slots count from 0, so with 25 rounds stored the next goes into slot 25, the last of the
        // 26.
        SetStoredRounds(25);
        OpenWindow();
        Continue({MessageAnswer::Yes});
        QCOMPARE(Player(1).seasonGross[25], 82.0);
        QCOMPARE(StoredRounds(), 26);

        // Dropping the first press's messages leaves those of the second. The scores were not
        // cleared, so there is still a round to store and the limit alone stops it.
        messages_->Clear();
        const auto before = ReadBytes(league_->path() / kLeague);
        Continue({MessageAnswer::Yes});
        // The limit is reported after the question about the sorts has been answered, not in place
        // of it.
        QCOMPARE(messages_->texts(), (QStringList{kDisplayedAll, u"Maximum 26 Games Entered"_s}));
        QCOMPARE(messages_->asked()[1].icon, MessageIcon::Exclamation);
        QCOMPARE(messages_->asked()[1].buttons, MessageButtons::Ok);
        QCOMPARE(messages_->asked()[1].title, u"Attention"_s);
        QCOMPARE(ReadBytes(league_->path() / kLeague), before);
        QCOMPARE(StoredRounds(), 26);
    }

    void clearingScoresAndSeasonTogether()
    {
        OpenWindow();
        Continue({MessageAnswer::Yes});  // a first round goes into slot 3
        // Shows that there is a total to clear; otherwise the zeros expected below would prove
        // nothing.
        QCOMPARE(Player(2).seasonGrossSum, 95.0);
        messages_->Clear();
        ClickMark(window_->clearScoresBox());
        // This also unchecks the update, so the scores are cleared without being stored as another
        // round.
        ClickMark(window_->clearRoundsBox());
        Continue({MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Yes});
        QCOMPARE(messages_->texts(), (QStringList{kClearScores, kDisplayedAll, kClearsSeason}));
        QVERIFY(!window_->updateRoundsBox()->isChecked());
        for (int number = 1; number <= 3; ++number) {
            const PlayerRecord player = Player(number);
            QCOMPARE(player.grossScore, 0.0);
            QCOMPARE(player.seasonGross[3], 0.0);
            QCOMPARE(player.seasonGrossSum, 0.0);
            QCOMPARE(player.seasonPuttsSum, std::int16_t{0});
        }
        // The count starts again from 0, so the next round would go into the first slot.
        QCOMPARE(StoredRounds(), 0);
        QCOMPARE(state_.settingsRec.seasonRoundCount, std::int16_t{0});
    }

    void aFailedWriteIsReportedAndChangesNothing()
    {
        OpenWindow();
        // The competition went away while the window was open.
        std::filesystem::remove(league_->path() / kLeague);
        // The Yes answers the question about the sorts; the second message is the error, which
        // must name the file.
        Continue({MessageAnswer::Yes});
        QCOMPARE(messages_->texts().size(), 2);
        QCOMPARE(messages_->asked()[1].icon, MessageIcon::Exclamation);
        QVERIFY(messages_->asked()[1].text.contains(u"LEAGUE.REC"_s));
        // The settings file is still there and could have been written, so a count of 3 shows that
        // a failed update does not count the round.
        QCOMPARE(StoredRounds(), 3);
        QCOMPARE(state_.settingsRec.seasonRoundCount, std::int16_t{3});
    }

    void escapeAndExitClose_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("escape") << true;
        QTest::newRow("exit") << false;
    }

    void escapeAndExitClose()
    {
        QFETCH(bool, escape);
        OpenWindow();
        EscapeOrExit(window_.get(), window_->exitButton(), escape);
        QVERIFY(!window_->isVisible());
        // The update is still checked when the window closes, so this shows that leaving does not
        // carry it out.
        QVERIFY(messages_->asked().isEmpty());
        QCOMPARE(StoredRounds(), 3);
    }

    void looksFinished()
    {
        {
            // Held for this block, so the window opened after it is checked and pictured at the
            // normal font size.
            LargerFont larger(1.6);
            OpenWindow();
            QCOMPARE(ClippedControls(window_.get()), QStringList());
        }
        OpenWindow();
        // Puts a second checked box beside the update, with the season box left empty, so the
        // picture shows both states.
        ClickMark(window_->clearScoresBox());
        QCOMPARE(ClippedControls(window_.get()), QStringList());
        SaveScreenshot(window_.get(), u"clear_update_window"_s);
    }
};

QTEST_MAIN(ClearUpdateWindowTest)
#include "clear_update_window_test.moc"
