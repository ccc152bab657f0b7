// "Program and Competition Settings": what the window shows, what it saves, and the random hidden holes.

#include "gui/setup/settings_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <set>

#include "gui/app/main_window.h"
#include "gui/common/message_box.h"
#include "gui/common/tip_line.h"
#include "gui/entry/score_grid_widget.h"
#include "gui_fixture.h"

using namespace Qt::StringLiterals;
using namespace quorvel;
using namespace quorvel::gui;
using namespace quorvel::test;

namespace {

// The ways a user can close the window, used as a data column so that one test body covers all
// three.
enum class Leave { Exit, Escape, CloseBox };

}  // namespace

// Lets QTest keep a Leave in a QVariant, which addColumn and QFETCH need. It has to stand at
// global scope, after the enum's namespace has closed.
Q_DECLARE_METATYPE(Leave)

class SettingsWindowTest : public QObject, private WindowFixture<SettingsWindow> {
    Q_OBJECT

private:
    // Loads the settings from the league again at each call, so ChangeSettings must come before it
    // if the window is to show the change. A change made afterwards imitates another part of the
    // program storing settings while the window is open.
    SettingsWindow* OpenWindow()
    {
        state_.settingsRec = league_->Opened().settings;
        return ShowWindow();
    }

    // Clicks the tab itself instead of setting the index, so the focus moves as it does for a
    // user; savesWhatTheBoxesShow relies on this when it types without choosing a box.
    void ChooseTab(int index)
    {
        QTabBar* bar = window_->tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    // Reads the file anew each time, so it tells what was really saved, independent of the copy in
    // state_.
    SettingsRecord Stored() const { return ReadSettings(league_->folder()).value(); }

    // Six boxes in order: 0 to 2 hold the front nine, 3 to 5 the back nine, as the random draw
    // fills them.
    QStringList HiddenHoleTexts() const
    {
        QStringList texts;
        for (int i = 0; i < 6; ++i) {
            texts << window_->hiddenHoleBox(i)->text();
        }
        return texts;
    }

private slots:
    // Unlike the selection tests, no demo league is copied here; the tests set the fields they
    // need, and looksFinished copies it for itself.
    void init() { StartFixture(); }

    void cleanup() { EndFixture(); }

    void opensWithTheStoredSettings()
    {
        league_->ChangeSettings([](SettingsRecord& s) {
            s.usgaRules = HandicapRules::Rcga;
            s.calcHandicaps = "Y";
            s.showTips = "Y";
            s.allowStats = "N";
            // The zeros at positions 1 and 5 count as unset, so those boxes show their defaults, 1
            // and 5, while -1, 2, 4 and 8 appear as stored.
            s.pointAllowance = {-1, 0, 2, 4, 8, 0};
            s.hiddenHoles = {2, 5, 8, 11, 14, 17};
            s.hcpMultiplier = 2.5F;
        });
        OpenWindow();
        QCOMPARE(window_->windowTitle(), u"Program and Competition Settings"_s);
        QCOMPARE(window_->tabs()->tabText(0), u"General"_s);
        QCOMPARE(window_->tabs()->tabText(1), u"Quota Points"_s);
        QCOMPARE(window_->tabs()->tabText(2), u"Hidden Hole"_s);
        QVERIFY(window_->rulesButton(HandicapRules::Rcga)->isChecked());
        QCOMPARE(window_->rulesButton(HandicapRules::Rcga)->text(), u" Set for RCGA Handicapping (Canada)"_s);
        QVERIFY(window_->handicapBox()->isChecked());
        QVERIFY(window_->tipsBox()->isChecked());
        QVERIFY(!window_->statisticsBox()->isChecked());
        const QStringList allowances{u"-1"_s, u"1"_s, u"2"_s, u"4"_s, u"8"_s, u"5"_s};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(window_->allowanceBox(i)->text(), allowances[i]);
        }
        QCOMPARE(HiddenHoleTexts(), (QStringList{u"2"_s, u"5"_s, u"8"_s, u"11"_s, u"14"_s, u"17"_s}));
        QCOMPARE(window_->multiplierBox()->text(), u"2.5"_s);
        QVERIFY(window_->tipLine()->running());
    }

    // Nothing is edited, yet leaving writes the settings: the displayed defaults become stored
    // values and the old data path is cleared. Unset hidden holes and an unset multiplier show
    // empty boxes, not 0.
    void unsetAllowancesShowTheirDefaultsAndAreStoredOnLeaving()
    {
        league_->ChangeSettings([](SettingsRecord& s) { s.dataPath = "A:\\GOLF"; });
        OpenWindow();
        // Each default equals its position. The first is 0 and is shown as an empty box, which is
        // stored as 0 again.
        const QStringList defaults{QString(), u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(window_->allowanceBox(i)->text(), defaults[i]);
        }
        QCOMPARE(HiddenHoleTexts(), QStringList(6, QString()));
        QCOMPARE(window_->multiplierBox()->text(), QString());
        Click(window_->exitButton());
        QVERIFY(!window_->isVisible());
        const SettingsRecord stored = Stored();
        QCOMPARE(stored.pointAllowance, (std::array<std::int16_t, 6>{0, 1, 2, 3, 4, 5}));
        QCOMPARE(stored.dataPath, std::string());
    }

    void savesWhatTheBoxesShow()
    {
        league_->ChangeSettings([](SettingsRecord& s) {
            s.usgaRules = HandicapRules::Usga;
            s.calcHandicaps = "N";
            s.allowStats = "Y";
            // No box on this window shows the title codes, so this value must come through the
            // save unchanged.
            s.titleCodes[3] = 77;
        });
        OpenWindow();
        ClickMark(window_->rulesButton(HandicapRules::Rcga));
        ClickMark(window_->handicapBox());
        ClickMark(window_->statisticsBox());
        QCOMPARE(window_->maxPlayersBox()->text(), u"12"_s);
        // The letter is dropped and the digits around it kept, so 300 is stored.
        TypeOver(window_->maxPlayersBox(), u"3x00"_s);  // digits only
        ChooseTab(1);
        QCOMPARE(Focused(window_.get()), window_->allowanceBox(0));
        // Typed into whatever has the focus, which the line above has just shown to be the first
        // allowance; the x is dropped and 0 remains.
        TypeKeys(window_.get(), u"x0"_s);  // digits only
        TypeOver(window_->allowanceBox(5), u"10"_s);
        // An emptied box is stored as 0, not as its default 3, though a window opened later would
        // show 3 again.
        window_->allowanceBox(3)->clear();
        ChooseTab(2);
        QCOMPARE(Focused(window_.get()), window_->multiplierBox());
        TypeKeys(window_.get(), u"2.75"_s);
        // Covers a duplicate, a number beyond 18 and an empty box; the empty one is stored as 0.
        const QStringList holes{u"3"_s, u"3"_s, u"22"_s, u"10"_s, u""_s, u"18"_s};
        for (int i = 0; i < 6; ++i) {
            TypeOver(window_->hiddenHoleBox(i), holes[i]);
        }
        Click(window_->saveButton());
        QVERIFY(window_->isVisible());

        const SettingsRecord stored = Stored();
        QCOMPARE(stored.usgaRules, HandicapRules::Rcga);
        QCOMPARE(stored.calcHandicaps, std::string("Y"));
        QCOMPARE(stored.allowStats, std::string("N"));
        QCOMPARE(stored.pointAllowance, (std::array<std::int16_t, 6>{0, 1, 2, 0, 4, 10}));
        // Holes are stored as typed, duplicates and all.
        QCOMPARE(stored.hiddenHoles, (std::array<std::int16_t, 6>{3, 3, 22, 10, 0, 18}));
        // Exact comparison is fine because 2.75 can be represented exactly as a float.
        QCOMPARE(stored.hcpMultiplier, 2.75F);
        QCOMPARE(stored.titleCodes[3], 77);
        QCOMPARE(stored.maxPlayers, 300);
        // The copy in memory must match the file in every encoded field, not only in those checked
        // above.
        QCOMPARE(state_.settingsRec.Encode(), stored.Encode());
        QVERIFY(messages_->asked().isEmpty());
    }

    // One bad field refuses the whole save: the rules button clicked along with it must not reach
    // the file either. The stored limit stays 40 and the stored rules still agree with state_.
    void aRosterLimitOutsideItsRangeIsRefused()
    {
        league_->ChangeSettings([](SettingsRecord& s) { s.maxPlayers = 40; });
        OpenWindow();
        QCOMPARE(window_->maxPlayersBox()->text(), u"40"_s);
        TypeOver(window_->maxPlayersBox(), u"1"_s);
        ClickMark(window_->rulesButton(HandicapRules::Rcga));
        Click(window_->exitButton());
        QCOMPARE(
            messages_->texts(),
            QStringList{u"The maximum number of players must be a whole number from 2 to 32767, not 1"_s});
        QCOMPARE(Stored().maxPlayers, 40);
        QCOMPARE(Stored().usgaRules, state_.settingsRec.usgaRules);
    }

    void everyWayOfLeavingSaves_data()
    {
        QTest::addColumn<Leave>("leave");
        QTest::newRow("exit") << Leave::Exit;
        QTest::newRow("escape") << Leave::Escape;
        QTest::newRow("close box") << Leave::CloseBox;
    }

    // Tips start switched on, so the click turns them off and the stored N proves the save. The
    // tip line must have stopped as well, and the data path is cleared on each route.
    void everyWayOfLeavingSaves()
    {
        QFETCH(Leave, leave);
        league_->ChangeSettings([](SettingsRecord& s) {
            s.showTips = "Y";
            s.dataPath = "B:";
        });
        OpenWindow();
        ClickMark(window_->tipsBox());
        switch (leave) {
            case Leave::Exit:
                Click(window_->exitButton());
                break;
            case Leave::Escape:
                PressKey(window_.get(), Qt::Key_Escape);
                break;
            case Leave::CloseBox:
                window_->close();
                break;
        }
        QVERIFY(!window_->isVisible());
        QVERIFY(!window_->tipLine()->running());
        QCOMPARE(Stored().showTips, std::string("N"));
        QCOMPARE(Stored().dataPath, std::string());
        QCOMPARE(state_.settingsRec.showTips, std::string("N"));
    }

    // Guards against saving a stale copy whole. The averages are stored after the main window has
    // loaded its settings, so writing that copy back would lose the count of 8. Instead the window
    // must change only its own fields in the settings as they now stand on disk, and the main
    // window must pick up the result.
    void leavingKeepsWhatOthersStoredMeanwhile()
    {
        // The main window's copy dates from start-up; a gross Standard listing has since stored the
        // hole averages.
        MainWindow main(league_->folder(), league_->Lock(), league_->Opened());
        main.Open();
        league_->ChangeSettings([](SettingsRecord& s) {
            s.holeAverage[2] = 4.5F;
            s.holeAverageCount = 8;
        });
        // Arranged before OpenSettings, because a modal window does not return control to the test
        // until it is closed.
        WhenModalOpens<SettingsWindow>(this, [](SettingsWindow* window) { Click(window->exitButton()); });
        main.OpenSettings();
        QCOMPARE(Stored().holeAverage[2], 4.5F);
        QCOMPARE(Stored().holeAverageCount, 8);
        QCOMPARE(main.state().settingsRec.holeAverageCount, 8);
        // Stored while the window is open: its own fields change, the averages stay.
        OpenWindow();
        league_->ChangeSettings([](SettingsRecord& s) { s.holeAverageCount = 9; });
        // The starting value is not set by this test, so the expected one is worked out as its
        // opposite before the click toggles it.
        const std::string tips = Stored().showTips == "Y" ? "N" : "Y";
        ClickMark(window_->tipsBox());
        Click(window_->exitButton());
        QCOMPARE(Stored().holeAverageCount, 9);
        QCOMPARE(Stored().showTips, tips);
    }

    void randomSelectionDrawsThreeHolesOfEachNine()
    {
        league_->ChangeSettings([](SettingsRecord& s) { s.hiddenHoles = {1, 2, 3, 10, 11, 12}; });
        OpenWindow();
        ChooseTab(2);
        std::set<QString> draws;
        // Repeated so that a faulty draw has many chances to show. Three holes out of nine can be
        // drawn in 84 ways, so both nines together give 84 x 84 = 7056 results, and 25 equal ones
        // would mean that nothing is random.
        for (int draw = 0; draw < 25; ++draw) {
            Click(window_->randomButton());
            const QStringList texts = HiddenHoleTexts();
            for (int nine = 0; nine < 2; ++nine) {
                const int lo = nine == 0 ? 1 : 10;
                const int hi = nine == 0 ? 9 : 18;
                // Starts below the lowest hole and again for each nine; requiring every hole to
                // exceed the previous one rules out duplicates as well as wrong order.
                int previous = 0;
                for (int i = 0; i < 3; ++i) {
                    // For the back nine the index runs from 1 * 3 + 0 = 3 to 5.
                    const int hole = texts[nine * 3 + i].toInt();
                    QVERIFY2(hole >= lo && hole <= hi, qPrintable(texts.join(u' ')));
                    QVERIFY2(hole > previous, qPrintable(texts.join(u' ')));  // different and ascending
                    previous = hole;
                }
            }
            draws.insert(texts.join(u' '));
        }
        QVERIFY(draws.size() > 1);
        // Only the boxes change until the settings are saved.
        QCOMPARE(Stored().hiddenHoles, (std::array<std::int16_t, 6>{1, 2, 3, 10, 11, 12}));
        // Remembers the last draw before saving, so the stored holes can be compared with what was
        // on screen.
        const QStringList shown = HiddenHoleTexts();
        Click(window_->saveButton());
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(Stored().hiddenHoles[static_cast<std::size_t>(i)], shown[i].toShort());
        }
    }

    // Both switches start off and are turned on in the window, which is then left with Esc. The
    // open main window must apply them at once: its tip line starts and its statistics frame
    // appears without a restart.
    void theMainWindowFollowsTheSavedSettings()
    {
        league_->ChangeSettings([](SettingsRecord& s) {
            s.showTips = "N";
            s.allowStats = "N";
        });
        MainWindow main(league_->folder(), league_->Lock(), league_->Opened());
        main.Open();
        QVERIFY(!main.tipLine()->running());
        QVERIFY(!main.scoreGrid()->statsFrame()->isVisible());
        WhenModalOpens<SettingsWindow>(this, [](SettingsWindow* window) {
            ClickMark(window->tipsBox());
            ClickMark(window->statisticsBox());
            QTest::keyClick(window, Qt::Key_Escape);
        });
        main.OpenSettings();
        QCOMPARE(main.state().settingsRec.showTips, std::string("Y"));
        QCOMPARE(main.state().settingsRec.allowStats, std::string("Y"));
        QVERIFY(main.tipLine()->running());
        QVERIFY(main.scoreGrid()->statsFrame()->isVisible());
    }

    void tipsDescribeTheControls()
    {
        league_->ChangeSettings([](SettingsRecord& s) { s.showTips = "Y"; });
        OpenWindow();
        TipLine* tips = window_->tipLine();
        // A null point, the default, means the centre. Frames are given 3, 3 instead, because
        // their centre may be covered by one of their own boxes, whose tip would be shown.
        const auto pointAt = [](QWidget* widget, QPoint at = {}) {
            QCursor::setPos(widget->mapToGlobal(at.isNull() ? widget->rect().center() : at));
        };
        pointAt(window_->rulesButton(HandicapRules::Rcga));
        QTRY_COMPARE_WITH_TIMEOUT(tips->text(), u" Select for RCGA (Canadian) handicap rulings"_s, 2000);
        pointAt(window_->statisticsBox());
        QTRY_COMPARE(tips->text(), u" Displays entry boxs for putts, sand saves, etc. on main screen.  "_s);
        pointAt(window_->handicapBox());
        QTRY_COMPARE(tips->text(), u" Calculates handicaps based on USGA/RCGA rulings "_s);
        // This box has no tip, so the line must become empty rather than keep the text of the
        // control before it.
        pointAt(window_->tipsBox());
        QTRY_COMPARE(tips->text(), QString());
        ChooseTab(1);
        pointAt(window_->allowanceFrame(), {3, 3});
        QTRY_COMPARE(tips->text(), u" Allocates points for pars, birds, etc. on holes played."_s);
        ChooseTab(2);
        pointAt(window_->multiplierBox());
        QTRY_COMPARE(tips->text(), u" Multiplies 3/6 hole handicaps to 9 or 18. Usual range - 2.5 to 3"_s);
        pointAt(window_->hiddenHoleBox(4));
        QTRY_COMPARE(tips->text(), u" Holes selected for handicapping. See [Help]for Hidden Hole rules"_s);
        // Placed between the hidden hole box and its frame, which share one tip; without a
        // different text in between, the frame's check would pass on the old one.
        pointAt(window_->randomButton());
        QTRY_COMPARE(tips->text(), u" Randomly selects handicap holes"_s);
        pointAt(window_->hiddenHoleFrame(), {3, 3});
        QTRY_COMPARE(tips->text(), u" Holes selected for handicapping. See [Help]for Hidden Hole rules"_s);
        pointAt(window_->exitButton());
        QTRY_COMPARE(tips->text(), QString());
    }

    void noTipsWhenTheyAreSwitchedOff()
    {
        league_->ChangeSettings([](SettingsRecord& s) { s.showTips = "N"; });
        OpenWindow();
        QVERIFY(!window_->tipLine()->running());
    }

    void aLargerFontGrowsTheArrangement()
    {
        LargerFont larger(1.6);
        OpenWindow();
        for (int tab = 0; tab < 3; ++tab) {
            // Every page is brought to the front in turn so that the controls of all three are
            // checked while visible.
            window_->tabs()->setCurrentIndex(tab);
            QCOMPARE(ClippedControls(window_.get()), QStringList());
        }
    }

    void looksFinished()
    {
        // Copied before opening, since OpenWindow reads the settings only then; the screenshots
        // thus show the demo league's values.
        league_->CopyDemoLeague();
        OpenWindow();
        // Listed in tab order, because the loop uses one index for both the tab and the name.
        const QString names[3] = {u"settings_window_general"_s, u"settings_window_quota"_s,
                                  u"settings_window_hidden"_s};
        for (int tab = 0; tab < 3; ++tab) {
            ChooseTab(tab);
            QCOMPARE(ClippedControls(window_.get()), QStringList());
            SaveScreenshot(window_.get(), names[tab]);
        }
    }
};

// Builds this test into a program of its own, with its own main() and application object.
QTEST_MAIN(SettingsWindowTest)
#include "settings_window_test.moc"
