// The "Score Entry" window: menus, toolbar, panels, score entry as typed, Save, Clear, exit and tips.

#include "gui/app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <map>

#include "cli_runner.h"
#include "core/common/rounding.h"
#include "core/entry/save_score.h"
#include "core/entry/score_grid.h"
#include "gui/app/about_window.h"
#include "gui/app/help_window.h"
#include "gui/common/beep.h"
#include "gui/common/message_box.h"
#include "gui/common/printer_dialogs.h"
#include "gui/common/text.h"
#include "gui/common/tip_line.h"
#include "gui/competitions/selection_window.h"
#include "gui/data/competition_file_window.h"
#include "gui/entry/score_grid_widget.h"
#include "gui/reports/display_window.h"
#include "gui_fixture.h"
#include "write_hook.h"

using namespace Qt::StringLiterals;
using namespace quorvel;
using namespace quorvel::gui;
using namespace quorvel::test;

namespace {

// Drives the score entry window with key and mouse events on a temporary league folder, and
// compares what its boxes, panels and messages show with what the records on disk hold. Each case
// starts from one course and two players, opens the window with OpenWindow and ends in cleanup,
// which takes the window down before its folder. Questions are answered from a queue, so an answer
// has to be queued before the action that asks. A command that opens a modal window returns only
// when that window closes, so the code that acts in it is queued first as well.
const std::string kLeague = "league.rec";
// Handed to the window in place of the clock, so that the date written into a player's history is
// the same on every run and can be compared with a record worked out for the same day.
constexpr CalendarDate kToday{2026, 12, 22};

}  // namespace

// The league folder and the message script are made afresh for each case, while the window is
// opened by the case itself, because many cases change the folder or its settings first.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // A case may put a new folder here before it opens the window; the window works on this folder
    // and must not outlive it.
    std::unique_ptr<LeagueFolder> league_;
    // Becomes null by itself once the window is destroyed, which is how the exit tests see that
    // the program has ended.
    QPointer<MainWindow> window_;
    std::unique_ptr<ScriptedMessages> messages_;

    // Opens the window on the folder as it stands; `loaded` picks `file` with course 1 first.
    MainWindow* OpenWindow(bool loaded = true, const std::string& file = kLeague)
    {
        // The window is handed the folder's lock as well as its opened files, so a second window
        // on the same folder can be opened only after the first is gone.
        window_ = new MainWindow(league_->folder(), league_->Lock(), league_->Opened());
        window_->SetToday(kToday);
        if (loaded) {
            // Writes into the shared block what choosing a file and a course would leave there,
            // and does it before Open(), so that the panels and the player list are filled from
            // it.
            window_->state().compFileName = file;
            window_->state().compCourseNo = 1;
            window_->state().competitionLoaded = true;
        }
        window_->Open();
        WaitUntilActive(window_);
        return window_;
    }

    ScoreGridWidget* grid() const { return window_->scoreGrid(); }
    // Tests count holes from 1 as a score card does, while the grid counts from 0: hole(1) is
    // holeBox(0) and hole(18) is holeBox(17).
    QLineEdit* hole(int h) const { return grid()->holeBox(h - 1); }

    // Rows count from 0 and records from 1, so row 0 is record 1. The row must exist in the list
    // as it is now filled.
    void ClickPlayer(int row)
    {
        QListWidget* list = window_->playerList();
        QListWidgetItem* item = list->item(row);
        // List items are not widgets, so the click goes to the viewport, in whose coordinates
        // visualItemRect gives the place of the row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }

    // Looks the command up by its object name and runs it as a menu click would. If the command
    // opens a modal window, this returns only after that window has closed. A failed check leaves
    // this helper only; the calling test goes on.
    void Trigger(const QString& actionName)
    {
        auto* action = window_->findChild<QAction*>(actionName);
        QVERIFY2(action != nullptr, qPrintable(actionName));
        action->trigger();
    }

    // The grid the core works out for the same typing, to compare with what the window shows.
    static quorvel::ScoreGrid CoreGridFor(const CourseRecord& course, int handicap, const QString& holes)
    {
        quorvel::ScoreGrid model(course, handicap);
        for (int i = 0; i < holes.size(); ++i) {
            // Each character is the score of one hole, so a round passed here can hold only single
            // digits: "454" means 4, 5 and 4 on holes 1 to 3, and a 10 would be read as two holes.
            model.TypeHole(i + 1, QString(holes[i]).toStdString());
            (void)model.LeaveHole(i + 1);
        }
        return model;
    }

private slots:
    // Runs before every case, each row of a data table included. The order of the AddPlayer calls
    // fixes the record numbers used throughout: ANN PAR is record 1 with course handicap 5, BOB
    // BOGEY is record 2 with course handicap 20.
    void init()
    {
        league_ = std::make_unique<LeagueFolder>();
        league_->AddCourse("OAK HILLS");
        league_->AddPlayer(kLeague, "ANN PAR", 1, 5);
        league_->AddPlayer(kLeague, "BOB BOGEY", 2, 20);
        messages_ = std::make_unique<ScriptedMessages>();
    }

    void cleanup()
    {
        // The window goes first, because it works on the folder and may still ask questions
        // through the message script. After an exit test the pointer is already null, and deleting
        // null does nothing.
        delete window_;
        messages_.reset();
        league_.reset();
    }

    void menusCarryTheirAccessKeys()
    {
        OpenWindow();
        // Each command as "objectName caption", menu by menu, in the order the menus show them.
        QStringList commands;
        for (QAction* action : window_->menuBar()->actions()) {
            // An entry of the menu bar without a menu, such as Help or Exit, is a command itself
            // and is listed as its own single item.
            const QList<QAction*> items =
                action->menu() ? action->menu()->actions() : QList<QAction*>{action};
            for (QAction* item : items) {
                commands << item->objectName() + u' ' + item->text();
            }
        }
        QCOMPARE(commands,
                 (QStringList{u"selectFileAction &Select File"_s, u"clearAllScoresAction Clear &All Scores"_s,
                              u"sortedScoresAction &Display/Print Sorted Scores"_s,
                              u"addEditPlayersAction &Add/Edit Players"_s,
                              u"statisticsChartAction Display &Statistics Chart"_s,
                              u"scoresHandicapsAction &Display/Print Scores, Handicaps"_s,
                              u"defaultSettingsAction &Default Settings"_s,
                              u"courseSettingsAction &Course Settings"_s, u"aboutAction &About"_s,
                              u"saveFilesAction &Save Files"_s, u"restoreFilesAction &Restore Files"_s,
                              u"helpAction &Help"_s, u"exitAction E&xit"_s}));
    }

    void accessKeysDoNotClash()
    {
        OpenWindow();
        // Gives the letter after the first "&" in upper case, so "E&xit" gives X; a caption
        // without "&" gives a null character.
        const auto key = [](const QString& caption) {
            const qsizetype at = caption.indexOf(u'&');
            return at < 0 || at + 1 >= caption.size() ? QChar() : caption[at + 1].toUpper();
        };
        // The menu bar and the window's buttons share the Alt keys; each menu has its own.
        QStringList barKeys;
        for (QAction* action : window_->menuBar()->actions()) {
            barKeys << key(action->text());
            if (action->menu() != nullptr) {
                QStringList menuKeys;
                for (QAction* item : action->menu()->actions()) {
                    QVERIFY2(!key(item->text()).isNull(), qPrintable(item->text()));
                    // Letters need to differ only within one menu: Select File and Save Files both
                    // use S, but in different menus.
                    QVERIFY2(!menuKeys.contains(key(item->text())), qPrintable(item->text()));
                    menuKeys << key(item->text());
                }
            }
        }
        for (QPushButton* button : {window_->saveButton(), window_->clearButton()}) {
            // The buttons are reached by Alt like the menus, so Clear cannot use C, which opens
            // Competition, and Save cannot use S, which opens Setup.
            QVERIFY2(!barKeys.contains(key(button->text())), qPrintable(button->text()));
            barKeys << key(button->text());
        }
        // Alt+L clears, as a click on the button does.
        ClickPlayer(0);
        // Queued before the key is pressed, because the question comes up as soon as the button
        // acts.
        messages_->Answer(MessageAnswer::No);
        QTest::keyClick(Focused(window_), Qt::Key_L, Qt::AltModifier);
        // A button pressed by its access key shows itself pressed for a moment before it clicks,
        // so the question has to be waited for.
        QTRY_COMPARE(messages_->texts(), QStringList{u"Clear Score?"_s});
    }

    void menuBarHoldsTheMenusInOrder()
    {
        OpenWindow();
        QStringList titles;
        for (QAction* action : window_->menuBar()->actions()) {
            titles << action->text();
        }
        // The "&" marks are part of the comparison, so this fixes the Alt letters of the menu bar
        // as well as its order.
        QCOMPARE(titles, (QStringList{u"&Competition"_s, u"&Players"_s, u"&Setup"_s, u"&Backup"_s, u"&Help"_s,
                                      u"E&xit"_s}));
        QCOMPARE(window_->windowTitle(), u"Score Entry"_s);
    }

    void toolbarButtonsShowTheirPictures()
    {
        OpenWindow();
        for (const auto& name :
             {u"selectFileButton"_s, u"sortedScoresButton"_s, u"playersButton"_s, u"courseSettingsButton"_s,
              u"defaultSettingsButton"_s, u"helpButton"_s, u"saveFilesButton"_s}) {
            auto* button = window_->findChild<QToolButton*>(name);
            QVERIFY2(button != nullptr, qPrintable(name));
            const QImage picture = button->icon().pixmap(24, 24).toImage();
            QVERIFY2(!picture.isNull(), qPrintable(name));
            // A picture can have the right size and still be fully transparent. One pixel with
            // some opacity is enough to pass, and both loops stop at the first one found.
            bool drawn = false;
            for (int y = 0; y < picture.height() && !drawn; ++y) {
                for (int x = 0; x < picture.width() && !drawn; ++x) {
                    drawn = qAlpha(picture.pixel(x, y)) > 0;
                }
            }
            QVERIFY2(drawn, qPrintable(name));
        }
    }

    void panelsShowTheCompetitionWithOneCapital()
    {
        OpenWindow();
        // The file is named "league.rec" and the course "OAK HILLS" on disk; the panels show
        // either with a capital first letter and the rest in lower case.
        QCOMPARE(window_->findChild<QLabel*>(u"filePanel"_s)->text(), u"League.rec"_s);
        QCOMPARE(window_->findChild<QLabel*>(u"settingPanel"_s)->text(), u"Oak hills"_s);
        QCOMPARE(window_->findChild<QLabel*>(u"titlePanel"_s)->text(), u"QUORVEL  Ver 2"_s);
        QCOMPARE(window_->playerList()->count(), 2);
        QVERIFY(window_->playerList()->item(0)->text().startsWith(u"ANN PAR "_s));
        QVERIFY(window_->playerList()->item(0)->text().endsWith(u"    1"_s));
    }

    // Held in UTF-8, or in the Windows-1252 bytes of a file copied from a Windows disk.
    void anAccentedNameShowsAsItReads_data()
    {
        QTest::addColumn<QByteArray>("onDisk");
        // The same name, É T É, in two encodings: É is the two bytes C3 89 in UTF-8 and the single
        // byte C9 in Windows-1252.
        QTest::newRow("UTF-8") << QByteArray("\xC3\x89T\xC3\x89.REC");
        QTest::newRow("Windows-1252") << QByteArray("\xC9T\xC9.REC");
    }

    void anAccentedNameShowsAsItReads()
    {
        QFETCH(QByteArray, onDisk);
        // Creates the competition under exactly these bytes with a single player. The count of 1
        // below then shows that this file was read, as the usual league file has two players.
        league_->AddPlayer(onDisk.toStdString(), "CY CUT", 1, 10);
        OpenWindow(true, onDisk.toStdString());
        // The rule of one capital holds beyond ASCII too: the second É has to become é.
        QCOMPARE(window_->findChild<QLabel*>(u"filePanel"_s)->text(), u"Été.rec"_s);
        QCOMPARE(window_->playerList()->count(), 1);
    }

    void settingPanelBlankWithoutCourse()
    {
        OpenWindow();
        window_->state().compCourseNo = 0;
        // The window is already active and does not notice a change made straight in the shared
        // block, so its activation steps are run by hand.
        window_->Activate();
        QCOMPARE(window_->findChild<QLabel*>(u"settingPanel"_s)->text(), QString());
    }

    void settingsHideStatisticsAndHandicapReport()
    {
        // Changed before the window opens, so that it meets these settings from the start.
        league_->ChangeSettings([](SettingsRecord& s) {
            s.allowStats = "N";
            s.calcHandicaps = "N";
        });
        OpenWindow();
        QVERIFY(!window_->findChild<QWidget*>(u"statsFrame"_s)->isVisible());
        QVERIFY(!window_->findChild<QAction*>(u"scoresHandicapsAction"_s)->isEnabled());
    }

    void typingAFullRoundMovesThroughTheHolesToSave()
    {
        OpenWindow();
        ClickPlayer(0);  // ANN PAR, course handicap 5
        QCOMPARE(window_->findChild<QLabel*>(u"playerName"_s)->text(), u"ANN PAR"_s);
        QCOMPARE(window_->findChild<QLabel*>(u"playerHandicap"_s)->text(), u"5"_s);
        QCOMPARE(Focused(window_), hole(1));

        // The front nine adds up to 36 and the back nine to 35, a gross of 71. The course handicap
        // of 5 makes the net 66.
        const QString round = u"454344435444345344"_s;
        const int beeps = BeepCount();
        for (int h = 1; h <= 18; ++h) {
            // A 3, 4 or 5 is complete with one digit, so the focus has to be on the next hole
            // before the next key is typed; no Tab is sent.
            QCOMPARE(Focused(window_), hole(h));
            TypeKeys(window_, QString(round[h - 1]));
        }
        QCOMPARE(Focused(window_), window_->saveButton());
        // The whole round gives one beep, so neither a hole nor a key beeped along the way.
        QCOMPARE(BeepCount(), beeps + 1);

        const CourseRecord course = OpenCourseFile(league_->folder()).Read(1).value();
        const auto expected = CoreGridFor(course, 5, round);
        QCOMPARE(grid()->totalBox()->text(), QString::fromStdString(expected.values().total));
        QCOMPARE(grid()->netDisplay()->text(), QString::fromStdString(expected.values().net));
        QCOMPARE(grid()->totalBox()->text(), u"71"_s);
        QCOMPARE(grid()->netDisplay()->text(), u"66"_s);

        TypeKeys(window_, QString());
        // Read before the save, because EnterRound below needs the player's record as it was
        // before this round.
        const PlayerRecord before = league_->Player(kLeague, 1);
        Click(window_->saveButton());

        const SaveOutcome wanted =
            EnterRound(before, expected.values(), ReadSettings(league_->folder()).value(), course, kToday);
        QCOMPARE(wanted.kind, SaveOutcome::Kind::Saved);
        // Comparing the encoded records covers every field that reaches the file, not only the
        // scores.
        QCOMPARE(league_->Player(kLeague, 1).Encode(), wanted.record.Encode());
        // A save leaves the window ready for the next player: the boxes are empty, no player is
        // shown and the entry no longer counts as unsaved.
        QCOMPARE(hole(1)->text(), QString());
        QCOMPARE(window_->findChild<QLabel*>(u"playerName"_s)->text(), QString());
        QVERIFY(!grid()->dirty());
    }

    void correctingASavedRoundReplacesItsGame()
    {
        OpenWindow();
        ClickPlayer(0);
        TypeKeys(window_, u"444444444"_s);
        Click(window_->saveButton());
        // The save has taken the player off the window, so the player is picked again, which loads
        // the saved round back into the boxes.
        ClickPlayer(0);
        QCOMPARE(hole(9)->text(), u"4"_s);
        TypeOver(hole(9), u"5"_s);
        Click(window_->saveButton());
        const PlayerRecord ann = league_->Player(kLeague, 1);
        // Nine 4s make 36, and the 5 on hole 9 makes 37. The second save overwrites the game of
        // the first, so there is one history entry and the count of games stays at 1.
        QCOMPARE(RoundHalfEven(ann.grossScore), 37L);
        QCOMPARE(ann.histScore[0], 37);
        QCOMPARE(ann.histScore[1], 0);
        QCOMPARE(ann.gamesPlayed, 1);
        // After Clear the next round is a new one.
        ClickPlayer(0);
        ClickAnswering(window_->clearButton(), *messages_, {MessageAnswer::Yes});
        hole(1)->setFocus();
        TypeKeys(window_, u"555555555"_s);
        Click(window_->saveButton());
        // Clear ended the link to the saved game, so the nine 5s go in as a new game: the 37 moves
        // down one place in the history and the count rises to 2.
        QCOMPARE(league_->Player(kLeague, 1).histScore[1], 37);
        QCOMPARE(league_->Player(kLeague, 1).gamesPlayed, 2);
    }

    void saveWritesWhatTheRoundCommandWrites()
    {
        // A second folder with the same course and players. The command line program enters the
        // round there and the window enters it in league_, so the two records can be compared
        // whole.
        LeagueFolder twin;
        twin.AddCourse("OAK HILLS");
        twin.AddPlayer(kLeague, "ANN PAR", 1, 5);
        twin.AddPlayer(kLeague, "BOB BOGEY", 2, 20);
        const auto command =
            RunCli(twin.path(), {"--today", "2026-12-22", "round", kLeague, "2", "--holes",
                                 "5,6,5,4,7,5,6,4,5,6,5,10,5,6,4,5,6,5", "--fh", "6", "--pt", "34"});
        QCOMPARE(command.exitCode, 0);

        OpenWindow();
        ClickPlayer(1);
        TypeKeys(window_, u"565475645"_s);
        // A 1 waits for a second digit, so these four keys fill three holes with 6, 5 and 10. With
        // nine holes before and six after, all eighteen are filled.
        TypeKeys(window_, u"6510"_s);
        TypeKeys(window_, u"56456"_s);
        TypeKeys(window_, u"5"_s);
        QCOMPARE(Focused(window_), window_->saveButton());
        // Boxes 0 and 3 take the values the command was given as --fh and --pt.
        grid()->statBox(0)->setFocus();
        TypeKeys(window_, u"6"_s);
        grid()->statBox(3)->setFocus();
        TypeKeys(window_, u"34"_s);
        Click(window_->saveButton());
        QCOMPARE(league_->Player(kLeague, 2).Encode(), twin.Player(kLeague, 2).Encode());
        QCOMPARE(RoundHalfEven(league_->Player(kLeague, 2).grossScore), 99L);
        QCOMPARE(league_->Player(kLeague, 2).putts, 34);
    }

    void holeBoxesAdvanceAsTheValueIsComplete_data()
    {
        // Keys are typed on hole 3, so a focusHole of 3 means the box kept the keyboard and 4
        // means it passed it on. A 1 has to wait because it may be the start of a 10.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("focusHole");
        QTest::newRow("4 moves on") << u"4"_s << u"4"_s << 4;
        QTest::newRow("1 waits") << u"1"_s << u"1"_s << 3;
        QTest::newRow("10 moves on") << u"10"_s << u"10"_s << 4;
        QTest::newRow("letter refused") << u"x"_s << QString() << 3;
        QTest::newRow("0 waits") << u"0"_s << u"0"_s << 3;
    }

    void holeBoxesAdvanceAsTheValueIsComplete()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(int, focusHole);
        OpenWindow();
        ClickPlayer(0);
        hole(3)->setFocus();
        TypeKeys(window_, keys);
        QCOMPARE(hole(3)->text(), shown);
        QCOMPARE(Focused(window_), hole(focusHole));
    }

    void aCourseWithoutHandicapHolesSaysSo()
    {
        // Replaces the folder made by init() before a window is opened on it, so that the course
        // with no hole ranks is course 1.
        league_ = std::make_unique<LeagueFolder>();
        league_->AddCourse("PITCH AND PUTT", HoleArray{});
        league_->AddPlayer(kLeague, "ANN PAR", 1, 5);
        OpenWindow();
        ClickPlayer(0);
        TypeKeys(window_, u"4"_s);
        QCOMPARE(messages_->texts(), QStringList{u"Enter Course Hole Pars/Ratings First!"_s});
        // One score brings up the message once. The gross is still added up, but the net stays
        // blank because there are no ranks to give strokes by.
        QCOMPARE(messages_->asked()[0].title, u"Attention"_s);
        QCOMPARE(grid()->totalBox()->text(), u"4"_s);
        QCOMPARE(grid()->netDisplay()->text(), QString());
    }

    void refusedKeysBeep()
    {
        OpenWindow();
        ClickPlayer(0);
        const int beeps = BeepCount();
        TypeKeys(window_, u"a-"_s);
        // One beep for each refused key, a letter and a minus sign alike.
        QCOMPARE(BeepCount(), beeps + 2);
        QCOMPARE(hole(1)->text(), QString());
    }

    void holeInOneIsOneAndTab()
    {
        OpenWindow();
        ClickPlayer(0);
        hole(4)->setFocus();
        TypeKeys(window_, u"1"_s);
        // A lone 1 does not move on, as it could become a 10, so Tab is what ends the hole.
        PressKey(window_, Qt::Key_Tab);
        QCOMPARE(Focused(window_), hole(5));
        QCOMPARE(hole(4)->text(), u"1"_s);
        // Rank 4 gets one of the five strokes: a net of 0, so only the gross shows.
        QCOMPARE(grid()->totalBox()->text(), u"1"_s);
        QCOMPARE(grid()->values().netHoleWork[3], 0);
    }

    void typingOverAValueReplacesIt()
    {
        OpenWindow();
        ClickPlayer(0);
        TypeKeys(window_, u"5"_s);
        hole(1)->setFocus();
        // Puts the cursor before the 5 with nothing selected. A plain line edit would insert the 6
        // there and hold "65"; the box has to replace the old score instead.
        hole(1)->setCursorPosition(0);
        TypeKeys(window_, u"6"_s);
        QCOMPARE(hole(1)->text(), u"6"_s);
    }

    void totalOnlyShowsNetAndGoesToSave()
    {
        OpenWindow();
        ClickPlayer(1);  // BOB BOGEY, course handicap 20
        grid()->totalBox()->setFocus();
        TypeKeys(window_, u"85"_s);
        PressKey(window_, Qt::Key_Tab);
        // With no hole scores the net comes straight from the total: 85 less the course handicap
        // of 20 is 65.
        QCOMPARE(grid()->netDisplay()->text(), u"65"_s);
        QCOMPARE(Focused(window_), window_->saveButton());
    }

    void aTotalWithNoPlayerShownHasNoHandicap()
    {
        OpenWindow();
        ClickPlayer(1);  // BOB BOGEY, course handicap 20
        // Saving a nine first makes the window drop a player it has already shown, so a handicap
        // kept from BOB BOGEY would come to light below.
        TypeKeys(window_, u"555555555"_s);
        Click(window_->saveButton());
        QCOMPARE(window_->findChild<QLabel*>(u"playerHandicap"_s)->text(), QString());
        TypeIntoEmptied(grid()->totalBox(), u"85"_s);
        PressKey(window_, Qt::Key_Tab);
        // The net equals the total. A leftover handicap of 20 would show 65 here.
        QCOMPARE(grid()->netDisplay()->text(), u"85"_s);
    }

    void totalAndStatisticsAreHeldToTheirLimits()
    {
        OpenWindow();
        ClickPlayer(1);
        grid()->statBox(3)->setFocus();
        TypeKeys(window_, u"120"_s);
        // The limit is applied when the focus leaves the box, so moving on to the total is what
        // turns 120 into 99.
        grid()->totalBox()->setFocus();
        QCOMPARE(grid()->statBox(3)->text(), u"99"_s);
        TypeKeys(window_, u"250"_s);
        PressKey(window_, Qt::Key_Tab);
        QCOMPARE(grid()->totalBox()->text(), u"200"_s);
        // The net is worked out from the limited total: 200 less 20 is 180, not 250 less 20.
        QCOMPARE(grid()->netDisplay()->text(), u"180"_s);
    }

    void incompleteNineIsRefused()
    {
        OpenWindow();
        ClickPlayer(0);
        TypeKeys(window_, u"4444"_s);
        // Kept to show that the refused save leaves the record exactly as it was.
        const auto before = league_->Player(kLeague, 1).Encode();
        const int beeps = BeepCount();
        Click(window_->saveButton());
        QCOMPARE(BeepCount(), beeps + 1);
        // The focus goes to the first hole without a score, so the user can go on typing there.
        QCOMPARE(Focused(window_), hole(5));
        QCOMPARE(league_->Player(kLeague, 1).Encode(), before);
    }

    void theTipLineSaysWhatASaveCameTo()
    {
        OpenWindow();
        ClickPlayer(0);
        TypeKeys(window_, u"4444"_s);
        Click(window_->saveButton());
        QCOMPARE(window_->tipLine()->text(), u" Not saved: hole 5 has no score"_s);
        QCOMPARE(Focused(window_), hole(5));
        // The refusal left the keyboard on hole 5, so these five keys complete the nine: 16 on the
        // first four holes and 21 on the rest make 37, and a course handicap of 5 gives a net of
        // 32.
        TypeKeys(window_, u"44445"_s);
        Click(window_->saveButton());
        QCOMPARE(window_->tipLine()->text(), u" Saved ANN PAR: gross 37, net 32"_s);
    }

    void saveWithoutAPlayerWritesNothing()
    {
        OpenWindow();
        const auto before = league_->Player(kLeague, 2).Encode();
        grid()->totalBox()->setFocus();
        // A total alone is enough to count as an entry, yet without a player there is no record it
        // could go to.
        TypeKeys(window_, u"80"_s);
        Click(window_->saveButton());
        QCOMPARE(messages_->texts(), QStringList{u"Select a Player"_s});
        QCOMPARE(league_->Player(kLeague, 2).Encode(), before);
    }

    void selectingAnotherPlayerOffersToSave()
    {
        OpenWindow();
        ClickPlayer(0);
        TypeKeys(window_, u"5"_s);
        // The question comes up during the click on the other player, so the answer has to be
        // queued before it.
        messages_->Answer(MessageAnswer::No);
        ClickPlayer(1);
        QCOMPARE(messages_->asked().size(), 1);
        QCOMPARE(messages_->asked()[0].text, u"Save Before Clearing?)"_s);
        QCOMPARE(messages_->asked()[0].title, u"Attention"_s);
        QCOMPARE(messages_->asked()[0].buttons, MessageButtons::YesNo);
        QCOMPARE(messages_->asked()[0].icon, MessageIcon::Question);
        // Not saved: the entry and its player stay, and so does the highlight.
        QCOMPARE(window_->findChild<QLabel*>(u"playerName"_s)->text(), u"ANN PAR"_s);
        // The click had moved the highlight to row 1. It has to go back, or the list would point
        // to one player while the boxes hold the score of another.
        QCOMPARE(window_->playerList()->currentRow(), 0);
        QCOMPARE(hole(1)->text(), u"5"_s);
    }

    void theKeyboardLoadsThePlayerItHighlights_data()
    {
        QTest::addColumn<QString>("keys");  // d = Down, u = Up, e = End, h = Home, p = PageDown, else typed
        QTest::addColumn<int>("row");
        QTest::newRow("down from nobody") << u"d"_s << 0;
        QTest::newRow("down") << u"dd"_s << 1;
        QTest::newRow("down up") << u"ddu"_s << 0;
        QTest::newRow("end") << u"de"_s << 2;
        QTest::newRow("home") << u"deh"_s << 0;
        // The three players fit on one page, so a page down from the first line ends on the last
        // one, like End.
        QTest::newRow("page down") << u"dp"_s << 2;
        // With nobody highlighted the list starts above its first line.
        QTest::newRow("end from nobody") << u"e"_s << 2;
        QTest::newRow("page down from nobody") << u"p"_s << 2;
        QTest::newRow("home from nobody") << u"h"_s << 0;
        QTest::newRow("first letter") << u"c"_s << 2;
    }

    void theKeyboardLoadsThePlayerItHighlights()
    {
        QFETCH(QString, keys);
        QFETCH(int, row);
        // Added before the window opens, so that the list has a third row. It gives the End, page
        // and first letter cases a target that a single step down cannot reach.
        league_->AddPlayer(kLeague, "CAL CARR", 1, 10);
        OpenWindow();
        QCOMPARE(Focused(window_), window_->playerList());
        for (const QChar key : keys) {
            const std::map<QChar, Qt::Key> named{{u'd', Qt::Key_Down},
                                                 {u'u', Qt::Key_Up},
                                                 {u'e', Qt::Key_End},
                                                 {u'h', Qt::Key_Home},
                                                 {u'p', Qt::Key_PageDown}};
            // A key outside the table, such as the "c" of the last row, is typed into the list as
            // a capital letter and picks the player whose name begins with it.
            if (const auto it = named.find(key); it != named.end()) {
                PressKey(window_, it->second);
            } else {
                TypeKeys(window_, QString(key).toUpper());
            }
        }
        QCOMPARE(window_->playerList()->currentRow(), row);
        // The list row counts from 0 and the record number from 1. The name is trimmed to compare
        // with the panel.
        const QString name = FromRecordText(league_->Player(kLeague, row + 1).name).trimmed();
        QCOMPARE(window_->findChild<QLabel*>(u"playerName"_s)->text(), name);
        // The round typed now is saved to the highlighted player.
        Click(hole(1));
        TypeKeys(window_, u"444444444"_s);
        Click(window_->saveButton());
        // Nine 4s make 36. Reading them back from the highlighted player's record shows that the
        // highlight and the player being scored are the same.
        QCOMPARE(RoundHalfEven(league_->Player(kLeague, row + 1).grossScore), 36L);
        QCOMPARE(messages_->texts(), QStringList());
    }

    void thePageKeysOnAnEmptyListDoNothing()
    {
        // With no competition loaded the list has no rows at all, so each of these keys has to
        // leave the current row at -1.
        OpenWindow(false);
        window_->playerList()->setFocus();
        for (const Qt::Key key :
             {Qt::Key_End, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_PageUp, Qt::Key_Down}) {
            PressKey(window_, key);
        }
        QCOMPARE(window_->playerList()->count(), 0);
        QCOMPARE(window_->playerList()->currentRow(), -1);
        QVERIFY(window_->playerList()->selectedItems().isEmpty());
        QCOMPARE(window_->findChild<QLabel*>(u"playerName"_s)->text(), QString());
        QCOMPARE(messages_->texts(), QStringList());
    }

    void movingByKeyOffersToSaveToo()
    {
        OpenWindow();
        ClickPlayer(0);
        TypeKeys(window_, u"444444444"_s);
        // The ninth score has been typed but not saved; the focus goes back to the list so that
        // the arrow key moves between players.
        window_->playerList()->setFocus();
        messages_->Answer(MessageAnswer::Yes);
        PressKey(window_, Qt::Key_Down);
        QCOMPARE(messages_->texts(), QStringList{u"Save Before Clearing?)"_s});
        QCOMPARE(RoundHalfEven(league_->Player(kLeague, 1).grossScore), 36L);
        // After a Yes whose save succeeds, the move the user asked for is completed.
        QCOMPARE(window_->findChild<QLabel*>(u"playerName"_s)->text(), u"BOB BOGEY"_s);
        QCOMPARE(window_->playerList()->currentRow(), 1);
        // A save refused for an incomplete nine keeps the entry and its player.
        TypeKeys(window_, QString());
        Click(hole(1));
        TypeKeys(window_, u"4444"_s);
        window_->playerList()->setFocus();
        // Yes again, but now with four holes of the nine: the save is refused, so the move is
        // dropped and the entry stays to be completed.
        messages_->Answer(MessageAnswer::Yes);
        PressKey(window_, Qt::Key_Up);
        QCOMPARE(window_->playerList()->currentRow(), 1);
        QCOMPARE(window_->findChild<QLabel*>(u"playerName"_s)->text(), u"BOB BOGEY"_s);
        QCOMPARE(hole(4)->text(), u"4"_s);
    }

    void answeringYesSavesBeforeTheNextPlayer()
    {
        OpenWindow();
        ClickPlayer(0);
        TypeKeys(window_, u"444444444"_s);
        messages_->Answer(MessageAnswer::Yes);
        // The click alone both saves the old player's round and loads the new player; no second
        // click is needed.
        ClickPlayer(1);
        QCOMPARE(messages_->texts(), QStringList{u"Save Before Clearing?)"_s});
        QCOMPARE(RoundHalfEven(league_->Player(kLeague, 1).grossScore), 36L);
        QCOMPARE(window_->findChild<QLabel*>(u"playerName"_s)->text(), u"BOB BOGEY"_s);
    }

    void everyReturnDiscardsTheUnsavedEntry()
    {
        OpenWindow();
        ClickPlayer(0);
        TypeKeys(window_, u"45"_s);
        // Queued before the command, which does not return while the About window is open. Closing
        // the window in here is what lets the test go on.
        WhenModalOpens(this, [](QWidget* about) {
            QCOMPARE(about->windowTitle(), u"About"_s);
            about->close();
        });
        Trigger(u"aboutAction"_s);
        // Coming back from another window runs the activation steps, which empty the entry without
        // a question; the two scores typed are gone and the record still has no round.
        QCOMPARE(hole(1)->text(), QString());
        QCOMPARE(window_->findChild<QLabel*>(u"playerName"_s)->text(), QString());
        QVERIFY(!grid()->dirty());
        QCOMPARE(Focused(window_), window_->playerList());
        QCOMPARE(league_->Player(kLeague, 1).grossScore, 0.0);
    }

    void theWindowIsCentred()
    {
        OpenWindow();
        const QPoint middle = window_->screen()->availableGeometry().center();
        // Within the few pixels of a window frame the window system adds once it is shown.
        QVERIFY((window_->frameGeometry().center() - middle).manhattanLength() <= 8);
    }

    void clearErasesTheRoundButKeepsTheHistory()
    {
        {
            auto file = OpenCompetitionFile(league_->folder(), kLeague);
            PlayerRecord ann = file.Read(1).value();
            ann.holeScore.fill(4);
            // The stored scores carry fractions, and the boxes show them as whole numbers: 71.84
            // as 72 and 66.9 as 67.
            ann.grossScore = 71.84;
            ann.netScore = 66.9;
            ann.histScore[0] = 72;
            (void)file.Write(1, ann);
        }
        OpenWindow();
        ClickPlayer(0);
        QCOMPARE(hole(18)->text(), u"4"_s);
        QCOMPARE(grid()->totalBox()->text(), u"72"_s);
        QCOMPARE(grid()->netDisplay()->text(), u"67"_s);

        messages_->Answer(MessageAnswer::Yes);
        Click(window_->clearButton());
        QCOMPARE(messages_->texts(), QStringList{u"Clear Score?"_s});
        const PlayerRecord ann = league_->Player(kLeague, 1);
        QCOMPARE(ann.grossScore, 0.0);
        QCOMPARE(ann.holeScore[17], 0);
        QCOMPARE(ann.histScore[0], 72);
        QCOMPARE(hole(18)->text(), QString());
        // Unlike a save, Clear keeps the player on the window, so a new round can be typed at
        // once.
        QCOMPARE(window_->findChild<QLabel*>(u"playerName"_s)->text(), u"ANN PAR"_s);
    }

    void aClearedRoundShowsNoStatistics_data()
    {
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<QStringList>("statistics");  // FH, SS, GR, PT as shown
        QTest::newRow("saved round") << false << QStringList{u"7"_s, u"2"_s, u"9"_s, u"31"_s};
        QTest::newRow("after Clear All Scores")
            << true << QStringList{QString(), QString(), QString(), QString()};
    }

    // "Clear All Scores" empties the holes and totals but leaves the statistics of the round in the
    // record; a player without a round starts with empty boxes, as quorvel-cli round does.
    void aClearedRoundShowsNoStatistics()
    {
        QFETCH(bool, cleared);
        QFETCH(QStringList, statistics);
        {
            auto file = OpenCompetitionFile(league_->folder(), kLeague);
            PlayerRecord ann = file.Read(1).value();
            ann.holeScore.fill(cleared ? 0 : 4);
            ann.grossScore = cleared ? 0 : 72;
            // The statistics are the same in both rows of the table, so whether they are shown
            // depends only on whether the record holds a round.
            ann.fairways = 7;
            ann.sandSaves = 2;
            ann.greens = 9;
            ann.putts = 31;
            (void)file.Write(1, ann);
        }
        OpenWindow();
        ClickPlayer(0);
        QStringList shown;
        for (int box = 0; box < kStatisticBoxes; ++box) {
            QVERIFY(grid()->statBox(box)->isVisible());
            shown << grid()->statBox(box)->text();
        }
        QCOMPARE(shown, statistics);
    }

    void retypingALoadedRoundReplacesEachScore()
    {
        {
            auto file = OpenCompetitionFile(league_->folder(), kLeague);
            PlayerRecord ann = file.Read(1).value();
            ann.holeScore.fill(4);
            ann.grossScore = 72;
            (void)file.Write(1, ann);
        }
        OpenWindow();
        ClickPlayer(0);
        // The 5 replaces the 4 on hole 1 and moves on. The 1 replaces the 4 on hole 2 and waits,
        // and the 0 makes it a 10 and moves on to hole 3.
        TypeKeys(window_, u"510"_s);
        QCOMPARE(hole(1)->text(), u"5"_s);
        QCOMPARE(hole(2)->text(), u"10"_s);
        QCOMPARE(Focused(window_), hole(3));
        // The old score is selected on arrival, so the next digit replaces it instead of being
        // added to it.
        QCOMPARE(hole(3)->selectedText(), u"4"_s);
    }

    // Every failure the window meets is shown with its cause; nothing is dropped.
    void errorsOfTheFilesAreShown()
    {
        OpenWindow();
        ClickPlayer(0);
        // Made read-only after the player was loaded, so the failure is met when the cleared
        // record is written and comes after the question.
        std::filesystem::permissions(league_->path() / kLeague, std::filesystem::perms::owner_read);
        messages_->Answer(MessageAnswer::Yes);
        Click(window_->clearButton());
        QCOMPARE(messages_->texts(),
                 (QStringList{u"Clear Score?"_s, u"league.rec is read-only: it was not changed"_s}));

        // A player who is gone from the file since the list was filled.
        std::filesystem::permissions(league_->path() / kLeague, std::filesystem::perms::owner_all);
        // Cuts the file down to its first record while the list still shows two players.
        std::filesystem::resize_file(league_->path() / kLeague, kPlayerRecordLength);
        // Drops the texts of the first failure, so that the comparison below sees only the new
        // one.
        messages_->Clear();
        ClickPlayer(1);
        QCOMPARE(messages_->texts(), QStringList{u"league.rec has no record 2"_s});
    }

    // A round whose folder the disk could not flush is saved, and the user is told so.
    void aSaveTheDiskCouldNotConfirmIsSavedWithAWarning()
    {
        OpenWindow();
        ClickPlayer(0);
        grid()->totalBox()->setFocus();
        TypeKeys(window_, u"80"_s);
        {
            // The failure applies only inside this block, to the save itself. The step that fails
            // is the flush of the folder, and the record read afterwards already holds the new
            // round.
            const WriteHookFault fault(WriteStep::SyncFolder, WriteHookFault::Action::Fail);
            Click(window_->saveButton());
        }
        QVERIFY(league_->Player(kLeague, 1).grossScore > 0);
        QTRY_COMPARE(
            messages_->texts(),
            QStringList{
                u"league.rec was saved, but the disk reported an error: the disk failed to read or write"_s});
    }

    void clearAnsweredNoKeepsEverything()
    {
        OpenWindow();
        ClickPlayer(0);
        TypeKeys(window_, u"5"_s);
        messages_->Answer(MessageAnswer::No);
        Click(window_->clearButton());
        QCOMPARE(hole(1)->text(), u"5"_s);
    }

    void exitOffersToSaveAndEndsWhatever()
    {
        OpenWindow();
        ClickPlayer(0);
        TypeKeys(window_, u"4444"_s);
        // Yes asks for a save that four holes cannot give, so this shows that a refused save does
        // not hold up the exit.
        messages_->Answer(MessageAnswer::Yes);
        Trigger(u"exitAction"_s);
        QCOMPARE(messages_->texts(), QStringList{u"Save Before Exiting Program?"_s});
        // The incomplete nine refused the save; the program still ends.
        QTRY_VERIFY(window_.isNull());
        QCOMPARE(league_->Player(kLeague, 1).grossScore, 0.0);
    }

    void exitCanBeCancelled()
    {
        OpenWindow();
        ClickPlayer(0);
        TypeKeys(window_, u"4"_s);
        messages_->Answer(MessageAnswer::Cancel);
        Trigger(u"exitAction"_s);
        QCOMPARE(messages_->asked().size(), 1);
        QCOMPARE(messages_->asked()[0].buttons, MessageButtons::YesNoCancel);
        QVERIFY(window_->isVisible());
        QCOMPARE(hole(1)->text(), u"4"_s);
        // Each attempt to leave asks again and uses up one answer. Closing the window by its frame
        // has to respect Cancel just as the menu command does.
        messages_->Answer(MessageAnswer::Cancel);
        window_->close();
        QVERIFY(window_->isVisible());
        messages_->Answer(MessageAnswer::No);
        Trigger(u"exitAction"_s);
        QTRY_VERIFY(window_.isNull());
    }

    void closingTheWindowExitsToo()
    {
        OpenWindow();
        ClickPlayer(0);
        TypeKeys(window_, u"4"_s);
        messages_->Answer(MessageAnswer::No);
        // Closing the window asks the same question as the Exit command, and a No ends the program
        // without saving the typed score.
        window_->close();
        QCOMPARE(messages_->texts(), QStringList{u"Save Before Exiting Program?"_s});
        QTRY_VERIFY(window_.isNull());
    }

    void aDeletedSettingLeavesTheCompetitionWithoutACourse()
    {
        OpenWindow();
        WhenModalOpens(this, [this](QWidget* window) {
            auto* list = window->findChild<QComboBox*>(u"settingList"_s);
            // Entry 0 is the course that the open competition uses, so deleting it takes the
            // competition's own setting away.
            PickWithKeys(list, 0);
            messages_->Answer(MessageAnswer::Ok);
            Click(window->findChild<QPushButton*>(u"deleteButton"_s));
            // Closes the settings window; without it the command that opened it would not return.
            PressKey(window, Qt::Key_Escape);
        });
        Trigger(u"courseSettingsAction"_s);
        // The notice comes after the messages of the settings window itself, so only the last text
        // is compared.
        QCOMPARE(messages_->texts().last(),
                 u"The competition's course setting was deleted. Attach another in Select File."_s);
        QCOMPARE(window_->state().compCourseNo, 0);
        QCOMPARE(window_->findChild<QLabel*>(u"settingPanel"_s)->text(), QString());
        // Nothing is scored against the deleted pars and ranks.
        WaitUntilActive(window_);
        ClickPlayer(0);
        TypeKeys(window_, u"4"_s);
        // With course number 0 a typed score meets the same message as a course without hole
        // ranks.
        QCOMPARE(messages_->texts().last(), u"Enter Course Hole Pars/Ratings First!"_s);
    }

    void f1OpensTheHelpOfTheWindowInUseAndEscClosesIt()
    {
        OpenWindow();
        PressKey(window_, Qt::Key_F1);
        QPointer<HelpWindow> help = window_->helpWindow();
        QVERIFY(help != nullptr && help->isVisible());
        QCOMPARE(help->browser()->source(), QUrl(u"qrc:/help/score_entry.html"_s));
        WaitUntilActive(help);
        // Sent to the browser, which has the keyboard while a page is being read: Esc has to close
        // the window from there too.
        QTest::keyClick(help->browser(), Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        QUrl shown;
        WhenModalOpens(this, [&shown, help](QWidget* settings) {
            QTest::keyClick(settings->focusWidget(), Qt::Key_F1);
            // The same help window is used again after it was closed; F1 in the settings window
            // only changes its page.
            shown = help->browser()->source();
            QTest::keyClick(settings->focusWidget(), Qt::Key_Escape);
        });
        Trigger(u"courseSettingsAction"_s);
        QCOMPARE(shown, QUrl(u"qrc:/help/setup.html"_s));
    }

    void commandsNeedACompetition_data()
    {
        QTest::addColumn<QString>("action");
        for (const char* name : {"clearAllScoresAction", "sortedScoresAction", "addEditPlayersAction",
                                 "scoresHandicapsAction"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }

    void commandsNeedACompetition()
    {
        QFETCH(QString, action);
        // Opened with no competition loaded, the state in which these commands have to refuse with
        // a message instead of opening their windows.
        OpenWindow(false);
        Trigger(action);
        QCOMPARE(messages_->texts(), QStringList{u"Load a Competition File First!"_s});
        QCOMPARE(messages_->asked()[0].icon, MessageIcon::Exclamation);
    }

    void playerWindowsOpenFromTheMenuAndReturn_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("title");
        QTest::newRow("roster") << u"addEditPlayersAction"_s << u"Add/Edit Player"_s;
        QTest::newRow("history") << u"scoresHandicapsAction"_s << u"Display/Edit Scores and Handicaps"_s;
    }

    void playerWindowsOpenFromTheMenuAndReturn()
    {
        QFETCH(QString, action);
        QFETCH(QString, title);
        OpenWindow();
        // Selects a player first, so that the empty name at the end shows a real change and not
        // just the state at the start.
        ClickPlayer(0);
        QVERIFY(!window_->findChild<QLabel*>(u"playerName"_s)->text().isEmpty());
        QString opened;
        WhenModalOpens(this, [&opened](QWidget* modal) {
            opened = modal->windowTitle();
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        Trigger(action);
        QCOMPARE(opened, title);
        // Back on the main window its activation steps ran: no player selected, the list filled again.
        QCOMPARE(window_->findChild<QLabel*>(u"playerName"_s)->text(), QString());
        QCOMPARE(window_->playerList()->count(), 2);
        QVERIFY(messages_->asked().isEmpty());
    }

    // Each window a menu command opens by keyboard (Alt and the menu's letter, then the item's) starts
    // with the keyboard on one of its controls, so that the next key does something there.
    void menuWindowsOpenByKeyWithTheKeyboardOnAControl_data()
    {
        QTest::addColumn<char>("menu");
        QTest::addColumn<char>("item");
        QTest::newRow("Select File") << 'C' << 'S';
        QTest::newRow("Clear All Scores") << 'C' << 'A';
        QTest::newRow("Display/Print Sorted Scores") << 'C' << 'D';
        QTest::newRow("Add/Edit Players") << 'P' << 'A';
        QTest::newRow("Display Statistics Chart") << 'P' << 'S';
        QTest::newRow("Display/Print Scores, Handicaps") << 'P' << 'D';
        QTest::newRow("Default Settings") << 'S' << 'D';
        QTest::newRow("Course Settings") << 'S' << 'C';
        QTest::newRow("Save Files") << 'B' << 'S';
        QTest::newRow("Restore Files") << 'B' << 'R';
    }

    void menuWindowsOpenByKeyWithTheKeyboardOnAControl()
    {
        QFETCH(char, menu);
        QFETCH(char, item);
        OpenWindow();
        ClickPlayer(0);  // the chart shows the selected player
        // The key codes of the letters A to Z in Qt equal their ASCII values, so the capitals in
        // the table can be used as keys directly.
        QTest::keyClick(Focused(window_), static_cast<Qt::Key>(menu), Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup != nullptr);
        QString opened;
        QString focusedIn;  // the title of the window whose control has the keyboard
        WhenModalOpens(this, [&](QWidget* modal) {
            opened = modal->windowTitle();
            WaitUntilActive(modal);
            // If no control has the keyboard, focusedIn stays empty and the comparison at the end
            // fails.
            if (QWidget* focused = modal->focusWidget(); focused != nullptr) {
                focusedIn = focused->window()->windowTitle();
            }
            modal->close();
        });
        QTest::keyClick(popup, static_cast<Qt::Key>(item));
        // Checked before the titles are compared, because two empty strings would be equal if no
        // window had opened.
        QVERIFY(!opened.isEmpty());
        QCOMPARE(focusedIn, opened);
    }

    void reportsOfAnEmptyCompetitionBeep()
    {
        (void)EnsureFileExists(league_->folder().root() / "EMPTY.REC");
        OpenWindow();
        window_->state().compFileName = "EMPTY.REC";
        // The shared block was changed behind the window's back, so the activation steps are run
        // by hand to take up the empty file.
        window_->Activate();
        const int beeps = BeepCount();
        Trigger(u"sortedScoresAction"_s);
        QCOMPARE(BeepCount(), beeps + 1);
        QVERIFY(messages_->asked().isEmpty());
    }

    void chartNeedsASelectedPlayer()
    {
        OpenWindow();
        // No player was clicked, so there is nobody to draw a chart for and the command answers
        // with a message.
        Trigger(u"statisticsChartAction"_s);
        QCOMPARE(messages_->texts(), QStringList{u"Select a Player"_s});
    }

    void fileWindowNeedsACourse()
    {
        LeagueFolder bare;
        // A folder without a single course; the one made by init() already has OAK HILLS.
        league_ = std::make_unique<LeagueFolder>();
        OpenWindow(false);
        Click(window_->findChild<QToolButton*>(u"selectFileButton"_s));
        QCOMPARE(messages_->texts(), QStringList{u"Enter Course Rating First"_s});
    }

    void pickingACompetitionFillsTheWindow()
    {
        // A second course, so that "Oak hills" in the panel shows which of the two the competition
        // was given.
        league_->AddCourse("PINE LAKE");
        OpenWindow(false);
        QCOMPARE(window_->playerList()->count(), 0);
        // The file window is modal: act in it once it is up.
        WhenModalOpens<CompetitionFileWindow>(this, [](CompetitionFileWindow* files) {
            QListWidget* list = files->fileList();
            QCOMPARE(list->count(), 1);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(0)).center());
            // Continue closes the file window, and the command that opened it then returns with
            // the choice in the shared block.
            Click(files->continueButton());
        });
        Trigger(u"selectFileAction"_s);
        QCOMPARE(window_->findChild<QLabel*>(u"filePanel"_s)->text(), u"League.rec"_s);
        QCOMPARE(window_->findChild<QLabel*>(u"settingPanel"_s)->text(), u"Oak hills"_s);
        QCOMPARE(window_->playerList()->count(), 2);
        QVERIFY(window_->state().competitionLoaded);
    }

    void sortedScoresOpenTheSelectionWindow()
    {
        OpenWindow();
        // Set to something other than the standard type, so that "Standard" below shows that the
        // selection window does not start from the type held here.
        window_->state().compType = CompType::HiddenHole;
        QString title;
        QString competition;
        WhenModalOpens<SelectionWindow>(this, [&](SelectionWindow* selection) {
            title = selection->windowTitle();
            competition = selection->competitionBox()->text();
            QTest::keyClick(selection, Qt::Key_Escape);
        });
        Trigger(u"sortedScoresAction"_s);
        QCOMPARE(title, u"Select Tournament Sort "_s);
        QCOMPARE(competition, u"Standard"_s);
        QVERIFY(messages_->asked().isEmpty());
        QCOMPARE(window_->playerList()->count(), 2);
        QTRY_COMPARE(QApplication::activeWindow(), window_);
    }

    void theSelectionWindowStaysUpAfterAReport_data()
    {
        QTest::addColumn<bool>("print");
        QTest::newRow("display") << false;
        QTest::newRow("print") << true;
    }

    void theSelectionWindowStaysUpAfterAReport()
    {
        QFETCH(bool, print);
        OpenWindow();
        // The print run goes to this file in the league folder, so its existence tells afterwards
        // whether anything was printed.
        ScriptedPrinterDialogs dialogs(QString::fromStdString((league_->path() / "report.pdf").string()));
        bool stillUp = false;
        bool displayed = false;
        WhenModalOpens<SelectionWindow>(this, [&](SelectionWindow* selection) {
            // The window may be destroyed before the timer below fires; this pointer then reads
            // null instead of pointing to a deleted window.
            QPointer<SelectionWindow> alive = selection;
            if (print) {
                Click(selection->printOption());
            }
            Click(selection->continueButton());
            // Back in the window's own event loop: it must still be open.
            QTimer::singleShot(50, this, [&stillUp, &displayed, alive] {
                stillUp = !alive.isNull() && alive->isVisible();
                if (!alive.isNull()) {
                    displayed = alive->displayWindow() != nullptr && alive->displayWindow()->isVisible();
                    // Closes the selection window so that the command below returns; only after
                    // that are the results checked.
                    QTest::keyClick(alive.data(), Qt::Key_Escape);
                }
            });
        });
        Trigger(u"sortedScoresAction"_s);
        QVERIFY(stillUp);
        QCOMPARE(displayed, !print);
        QCOMPARE(std::filesystem::exists(league_->path() / "report.pdf"), print);
    }

    void helpOpensAtItsContentsAndClosesOnExit()
    {
        OpenWindow();
        Click(window_->findChild<QToolButton*>(u"helpButton"_s));
        QPointer<HelpWindow> help = window_->helpWindow();
        QVERIFY(help != nullptr);
        QVERIFY(help->isVisible());
        QCOMPARE(help->browser()->source(), QUrl(u"qrc:/help/index.html"_s));
        // Moves away from the contents, so that the Help command has to bring the window back
        // there and not merely show it.
        help->browser()->setSource(QUrl(u"qrc:/help/score_entry.html"_s));
        Trigger(u"helpAction"_s);
        QCOMPARE(help->browser()->source(), QUrl(u"qrc:/help/index.html"_s));
        Trigger(u"exitAction"_s);
        // Either outcome is accepted: the help window has been deleted, or it still exists but is
        // no longer shown.
        QTRY_VERIFY(help.isNull() || !help->isVisible());
    }

    // A window opened from the menu is modal: it blocks the keys and clicks of every window but its
    // own. Help asked for there by F1 still takes the keys, at that window's page, and Esc closes it
    // and nothing else. The keys come as the window system brings them, to the window in front.
    void helpAskedForInAMenuWindowTakesTheKeys_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("page");
        QTest::newRow("competition file") << u"selectFileAction"_s << u"competition_file.html"_s;
        QTest::newRow("sort selection") << u"sortedScoresAction"_s << u"reports.html"_s;
    }

    void helpAskedForInAMenuWindowTakesTheKeys()
    {
        QFETCH(QString, command);
        QFETCH(QString, page);
        OpenWindow();
        QString shownPage;
        bool helpClosed = false;
        bool menuWindowStayed = false;
        WhenModalOpens(this, [&](QWidget* menuWindow) {
            // Sent to the window handle, so the key takes the way of a real one and is stopped if
            // a modal window blocks it. A key sent straight to a widget would arrive in spite of
            // that.
            QTest::keyClick(menuWindow->windowHandle(), Qt::Key_F1);
            HelpWindow* help = window_->helpWindow();
            // A plain condition and not a check, because a failed check would leave this callback
            // with the menu window still open, and the command would not return.
            if (help != nullptr && help->isVisible()) {
                shownPage = help->browser()->source().fileName();
                QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
                helpClosed = !help->isVisible();
            }
            menuWindowStayed = menuWindow->isVisible();
            menuWindow->close();
        });
        Trigger(command);
        QCOMPARE(shownPage, page);
        QVERIFY(helpClosed);
        QVERIFY(menuWindowStayed);
    }

    void tipsFollowThePointer()
    {
        OpenWindow();
        TipLine* tips = window_->tipLine();
        QVERIFY(tips->running());
        // Moves the actual mouse pointer to the middle of the control; no click or move event is
        // sent to the control itself.
        const auto pointAt = [](QWidget* widget) {
            QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
        };

        pointAt(window_->playerList());
        QTRY_COMPARE_WITH_TIMEOUT(tips->text(), u" Player listing. Click Name to select"_s, 2000);
        pointAt(hole(3));
        QTRY_COMPARE(tips->text(), u" Enter players hole scores. Press 1{TAB} for a hole-in-one "_s);
        pointAt(hole(7));
        // This box has no tip of its own, so the line has to become empty instead of keeping the
        // text of the last control.
        QTRY_COMPARE(tips->text(), QString());
        pointAt(window_->findChild<QToolButton*>(u"saveFilesButton"_s));
        QTRY_COMPARE(tips->text(), u" Backup files to selected disk. Save frequently!"_s);
        pointAt(window_->findChild<QLabel*>(u"filePanel"_s));
        QTRY_COMPARE(tips->text(),
                     u" Diplays current competition file. Click open folder icon for new selection"_s);
        pointAt(window_->playerList());
        QTRY_COMPARE(tips->text(), u" Player listing. Click Name to select"_s);
    }

    void tipsStayStillWhileAnotherWindowIsActive()
    {
        OpenWindow();
        TipLine* tips = window_->tipLine();
        QCursor::setPos(window_->playerList()->mapToGlobal(QPoint(5, 5)));
        QTRY_COMPARE_WITH_TIMEOUT(tips->text(), u" Player listing. Click Name to select"_s, 2000);
        AboutWindow about;
        about.show();
        about.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &about);
        QCursor::setPos(hole(3)->mapToGlobal(hole(3)->rect().center()));
        // A fixed wait, because there is no change to wait for: the tip has to stay as it was
        // although the pointer is now over a hole with a different one.
        QTest::qWait(100);
        QCOMPARE(tips->text(), u" Player listing. Click Name to select"_s);
    }

    void looksFinished()
    {
        league_ = std::make_unique<LeagueFolder>();
        league_->CopyDemoLeague();
        OpenWindow(false);
        window_->state().compFileName = "THURSDAY.REC";
        window_->state().compCourseNo = 1;
        window_->state().competitionLoaded = true;
        // The window was opened without a competition, so it takes up the demo league only when
        // its activation steps run again.
        window_->Activate();
        ClickPlayer(2);
        // Makes sure that the chosen player has a full round, so that the check for cut controls
        // is made with filled boxes.
        QVERIFY(!hole(18)->text().isEmpty());
        QCOMPARE(ClippedControls(window_), QStringList());
        QCursor::setPos(hole(3)->mapToGlobal(hole(3)->rect().center()));
        QTRY_VERIFY_WITH_TIMEOUT(!window_->tipLine()->text().isEmpty(), 2000);
        SaveScreenshot(window_, u"main_window"_s);
    }

    void aLargerFontGrowsTheArrangement()
    {
        const int normalWidth = OpenWindow()->width();
        // The first window was given the folder's lock, which the second OpenWindow has to acquire
        // again. Its width has been kept as a number for the comparison.
        delete window_;
        LargerFont larger(1.6);
        OpenWindow();
        ClickPlayer(0);
        TypeKeys(window_, u"454344435444345344"_s);
        // The font grows by a factor of 1.6; the window has to grow by more than 1.3 times, and
        // none of its controls may be cut.
        QVERIFY(window_->width() > normalWidth * 1.3);
        QCOMPARE(ClippedControls(window_), QStringList());
        SaveScreenshot(window_, u"main_window_large_font"_s);
    }

    void noTipsWhenTheyAreSwitchedOff()
    {
        league_->ChangeSettings([](SettingsRecord& s) { s.showTips = "N"; });
        OpenWindow();
        QVERIFY(!window_->tipLine()->running());
        QCursor::setPos(window_->playerList()->mapToGlobal(QPoint(5, 5)));
        // Waits long enough for a tip to have shown up if the line were still following the
        // pointer, which rests on the player list.
        QTest::qWait(1200);
        QCOMPARE(window_->tipLine()->text(), QString());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
