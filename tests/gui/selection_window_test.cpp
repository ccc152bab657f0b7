// "Select Tournament Sort ": choosing the ranking and running its report to the screen or the printer.

#include "gui/competitions/selection_window.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "core/competitions/report_dispatch.h"
#include "core/competitions/report_keys.h"
#include "gui/common/beep.h"
#include "gui/common/message_box.h"
#include "gui/common/printer_dialogs.h"
#include "gui/common/save_file_dialog.h"
#include "gui/common/spin_button.h"
#include "gui/common/tip_line.h"
#include "gui_fixture.h"
#include "report_fixture.h"
#include "saved_files.h"

using namespace Qt::StringLiterals;
using namespace quorvel;
using namespace quorvel::gui;
using namespace quorvel::test;

namespace {

// The one competition behind these tests: OpenWindow puts it in state_, and tests that check,
// empty or remove the file find it under this name in the league folder.
const std::string kFile = "THURSDAY.REC";

}  // namespace

// Drives the real window with clicks and keys and judges it by three things: the captions, the
// codes left in state_, and the files written to the league folder. QTest runs init and cleanup
// around every test function and every data row, so no row sees the choices or files of another.
// Reports are checked against quorvel-cli, run for the same choice, rather than against stored
// text.
class SelectionWindowTest : public QObject, private WindowFixture<SelectionWindow> {
    Q_OBJECT

private:
    // Answers the printer, font and preview dialogs so that no test waits for a person, sends the
    // printed pages to the file named by Pdf(), and counts the dialogs shown.
    std::unique_ptr<ScriptedPrinterDialogs> dialogs_;
    // Plays the score entry window that the selection is opened from, so that a test can check
    // which window becomes active after closing.
    std::unique_ptr<QWidget> main_;

    // Settings are read from disk at each call, so a test that changes them must do so first. The
    // report codes in state_ are deliberately left alone: a reopened window must reset them
    // itself. The date passed here is the one everyReportSavesAsTheCommandLineDoes expects in the
    // offered file name.
    SelectionWindow* OpenWindow()
    {
        state_.settingsRec = ReadSettings(league_->folder()).value();
        state_.compFileName = kFile;
        return ShowWindow(CalendarDate{2026, 12, 22}, main_.get());
    }

    // Clicks the up arrow as a user would, so the window's own handlers change both caption and
    // code. With 0 times nothing is clicked, which Choose relies on for code 1.
    static void Advance(SpinButton* spin, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            Click(spin->upArrow());
        }
    }
    // Takes a positive count; a caller holding a negative step must negate it first.
    static void StepBack(SpinButton* spin, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            Click(spin->downArrow());
        }
    }

    // Captions in the order competition, sort, group. The box column of the stepping test uses the
    // same order as its index.
    QStringList Shown() const
    {
        return {window_->competitionBox()->text(), window_->sortBox()->text(), window_->groupBox()->text()};
    }

    // Lies inside the league folder, so it can be worked out only once the fixture has set up
    // league_.
    QString Pdf() const { return QString::fromStdString((league_->path() / "report.pdf").string()); }

    // The same choice made on the window: steps forward from Standard, Gross and Individual.
    void Choose(int compType, int sortBasis, int groupMethod)
    {
        // Codes count from 1, so each spin gets one click fewer than its code: Choose(4, 2, 3)
        // clicks 3, 1 and 2 times and ends at Quota Points, Net and Within Groups. The counts hold
        // only in a freshly opened window, or while the spins still stand at code 1. The group
        // comes last because passing Best Ball on the way to Match Play rewrites the group
        // caption.
        Advance(window_->competitionSpin(), compType - 1);
        Advance(window_->sortSpin(), sortBasis - 1);
        Advance(window_->groupSpin(), groupMethod - 1);
    }

private slots:
    void init()
    {
        // The order matters: the fixture provides league_, the demo league is copied into its
        // folder, and only then can Pdf() name a file there for the scripted dialogs.
        StartFixture();
        league_->CopyDemoLeague();
        dialogs_ = std::make_unique<ScriptedPrinterDialogs>(Pdf());
        main_ = std::make_unique<QWidget>();
        main_->setWindowTitle(u"Score Entry"_s);
        // Shown before any test opens the selection, so there is a visible window for activation
        // to return to.
        main_->show();
    }

    void cleanup()
    {
        // The selection window goes before main_, on which it was opened: a Qt parent deletes its
        // children, and window_ would then be left holding a deleted window. The fixture ends last
        // because the others were set up on top of it.
        window_.reset();
        main_.reset();
        dialogs_.reset();
        EndFixture();
    }

    // Moves every control off its default, leaves, and opens again. OpenWindow does not touch the
    // codes, so finding Standard, Gross and Individual in state_ the second time shows that the
    // window resets them on opening, not on closing.
    void everyOpeningStartsFromTheDefaults()
    {
        OpenWindow();
        QCOMPARE(window_->windowTitle(), u"Select Tournament Sort "_s);
        Choose(4, 2, 3);
        window_->printOption()->setChecked(true);
        Click(window_->exitButton());
        QCOMPARE(state_.compType, CompType::QuotaPoints);  // the choice outlives the window
        OpenWindow();
        QCOMPARE(Shown(), (QStringList{u"Standard"_s, u"Gross"_s, u"Individual"_s}));
        QVERIFY(window_->displayOption()->isChecked());
        QCOMPARE(window_->displayOption()->text(), u"&Display"_s);
        QCOMPARE(window_->printOption()->text(), u"&Print"_s);
        QCOMPARE(state_.compType, CompType::Standard);
        QCOMPARE(state_.sortBasis, SortBasis::Gross);
        QCOMPARE(state_.groupMethod, GroupMethod::Individual);
    }

    // Up and Down act on whichever spin has the focus. From the defaults, Up gives Callaway, Tab
    // and Up give Net, and Down on the group wraps from Individual to Multiple Rounds.
    void theSpinsAnswerToTabAndTheArrowKeys()
    {
        OpenWindow();
        SpinButton* spins[] = {window_->competitionSpin(), window_->sortSpin(), window_->groupSpin()};
        for (SpinButton* spin : spins) {
            // Focus policies are bit flags, so the Tab bit is masked out before comparing; a
            // policy that also accepts clicks still passes.
            QCOMPARE(spin->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        }
        window_->competitionSpin()->setFocus();
        PressKey(window_.get(), Qt::Key_Up);
        PressKey(window_.get(), Qt::Key_Tab);
        QCOMPARE(Focused(window_.get()), window_->sortSpin());
        PressKey(window_.get(), Qt::Key_Up);
        window_->groupSpin()->setFocus();
        PressKey(window_.get(), Qt::Key_Down);
        QCOMPARE(Shown(), (QStringList{u"Callaway"_s, u"Net"_s, u"Multiple Rounds"_s}));
    }

    void theLabelsAccessKeysTakeTheKeyboardToTheirSpins()
    {
        OpenWindow();
        // The competition spin is last on purpose: it must hold the focus when the loop ends,
        // since the Up key that follows is expected to step it to Callaway.
        const std::pair<Qt::Key, SpinButton*> keys[] = {{Qt::Key_G, window_->groupSpin()},
                                                        {Qt::Key_S, window_->sortSpin()},
                                                        {Qt::Key_O, window_->competitionSpin()}};
        for (const auto& [key, spin] : keys) {
            // Sent to the widget that has the focus at that moment, so each access key has to work
            // from the spin the previous one reached.
            QTest::keyClick(Focused(window_.get()), key, Qt::AltModifier);
            QCOMPARE(Focused(window_.get()), spin);
        }
        PressKey(window_.get(), Qt::Key_Up);
        QCOMPARE(Shown()[0], u"Callaway"_s);
    }

    // Every row starts from code 1 and reaches a wrap or a middle entry by steps alone.
    // Competition has 7 entries, sort 2 and group 4, so 7, 2 and 4 forward steps come back to code
    // 1, while one step back lands on 7, 2 and 4.
    void theSpinButtonsStepAndWrap_data()
    {
        QTest::addColumn<int>("box");    // 0 competition, 1 sort, 2 group
        QTest::addColumn<int>("steps");  // + advances, - steps back
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("code");
        QTest::newRow("competition forward") << 0 << 1 << u"Callaway"_s << 2;
        QTest::newRow("competition back from Standard") << 0 << -1 << u"Match Play"_s << 7;
        QTest::newRow("competition forward from Match Play") << 0 << 7 << u"Standard"_s << 1;
        QTest::newRow("competition to Hidden Hole") << 0 << 4 << u"Hidden Hole"_s << 5;
        QTest::newRow("competition to Quota Points") << 0 << 3 << u"Quota Points"_s << 4;
        QTest::newRow("competition to Skins") << 0 << 2 << u"Skins"_s << 3;
        QTest::newRow("sort forward") << 1 << 1 << u"Net"_s << 2;
        QTest::newRow("sort back from Gross") << 1 << -1 << u"Net"_s << 2;
        QTest::newRow("sort forward from Net") << 1 << 2 << u"Gross"_s << 1;
        QTest::newRow("group forward") << 2 << 2 << u"Within Groups"_s << 3;
        QTest::newRow("group back from Individual") << 2 << -1 << u"Multiple Rounds"_s << 4;
        QTest::newRow("group forward from Multiple Rounds") << 2 << 4 << u"Individual"_s << 1;
    }

    void theSpinButtonsStepAndWrap()
    {
        QFETCH(int, box);
        QFETCH(int, steps);
        QFETCH(QString, shown);
        QFETCH(int, code);
        OpenWindow();
        // Kept in the same order as Shown() and values below, so that one box number picks the
        // spin, its caption and its code.
        SpinButton* spins[] = {window_->competitionSpin(), window_->sortSpin(), window_->groupSpin()};
        if (steps > 0) {
            Advance(spins[box], steps);
        } else {
            StepBack(spins[box], -steps);
        }
        QCOMPARE(Shown()[box], shown);
        // The caption alone is not enough, since it can differ from the stored code, as the Best
        // Ball test shows; both are checked.
        const int values[] = {static_cast<int>(state_.compType), static_cast<int>(state_.sortBasis),
                              static_cast<int>(state_.groupMethod)};
        QCOMPARE(values[box], code);
    }

    // Best Ball writes Group Totals into the group box without changing the stored group, and the
    // text stays after moving on to Hidden Hole. The next group step counts from the stored code,
    // not from the text: Individual is 1, so one step back wraps to 4, Multiple Rounds. Counting
    // from the displayed Group Totals, 2, would have given Individual.
    void bestBallShowsGroupTotalsUntilTheGroupIsStepped()
    {
        OpenWindow();
        // Two steps back from Standard: the first wraps to Match Play, 7, the second reaches Best
        // Ball, 6.
        StepBack(window_->competitionSpin(), 2);
        QCOMPARE(Shown(), (QStringList{u"Best Ball"_s, u"Gross"_s, u"Group Totals"_s}));
        QCOMPARE(state_.groupMethod, GroupMethod::Individual);  // only the text changed
        StepBack(window_->competitionSpin());
        QCOMPARE(Shown(), (QStringList{u"Hidden Hole"_s, u"Gross"_s, u"Group Totals"_s}));
        StepBack(window_->groupSpin());
        QCOMPARE(Shown()[2], u"Multiple Rounds"_s);
        QCOMPARE(state_.groupMethod, GroupMethod::MultipleRounds);
    }

    void aCodeOutsideTheTableLeavesTheBox()
    {
        OpenWindow();
        // All three values lie outside every table: codes start at 1, and 8 is past the last of 7
        // competitions, 2 sorts and 4 groups. Such a code must leave the old caption rather than
        // blank the box or read past the table.
        for (int code : {0, 8, -1}) {
            window_->ShowCompetitionCaption(static_cast<CompType>(code));
            window_->ShowSortCaption(static_cast<SortBasis>(code));
            window_->ShowGroupCaption(static_cast<GroupMethod>(code));
        }
        QCOMPARE(Shown(), (QStringList{u"Standard"_s, u"Gross"_s, u"Individual"_s}));
        // A valid code does change the box, which shows the calls above were not simply without
        // effect. The stored competition stays Standard because the caption calls write only text.
        window_->ShowCompetitionCaption(CompType::QuotaPoints);
        QCOMPARE(Shown()[0], u"Quota Points"_s);
        QCOMPARE(state_.compType, CompType::Standard);
    }

    // The group column holds the codes 2 and 4, the two groupings Match Play refuses. Individual
    // and Within Groups are left out; the latter has a report of its own in the command line
    // comparison.
    void matchPlayHasNoGroupTotalsOrSeasonReport_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("said");
        QTest::newRow("Group Totals")
            << 2 << u" There is no report for this selection: Match Play with Group Totals"_s;
        QTest::newRow("Multiple Rounds")
            << 4 << u" There is no report for this selection: Match Play with Multiple Rounds"_s;
    }

    // Tries Continue, Preview and Save in both output modes, six refusals for each row. Each must
    // put the message in the tip line and nothing else: no message box, no display, no printer
    // setup and no change to the competition file.
    void matchPlayHasNoGroupTotalsOrSeasonReport()
    {
        QFETCH(int, group);
        QFETCH(QString, said);
        OpenWindow();
        Choose(7, 1, group);
        // Taken before the first click, because running a report writes results into this file;
        // equal bytes at the end show that no report was started.
        const auto before = ReadBytes(league_->path() / kFile);
        for (QRadioButton* option : {window_->displayOption(), window_->printOption()}) {
            Click(option);
            for (QPushButton* button :
                 {window_->continueButton(), window_->previewButton(), window_->saveButton()}) {
                // Emptied before each click, otherwise the message left by the previous button
                // would satisfy the comparison.
                window_->tipLine()->clear();
                Click(button);
                QCOMPARE(window_->tipLine()->text(), said);
                QVERIFY(window_->isVisible());
                QVERIFY(window_->displayWindow() == nullptr);
            }
        }
        QVERIFY(messages_->asked().isEmpty());
        QCOMPARE(dialogs_->setupsShown(), 0);
        QCOMPARE(ReadBytes(league_->path() / kFile), before);
    }

    // The three codes drive the window and the words drive the command line. Two rows differ on
    // purpose: Skins is chosen with Multiple Rounds but compared with individual, and Best Ball
    // with Within Groups but compared with totals, which shows that these reports do not depend on
    // the group.
    void aDisplayedReportShowsWhatTheCommandLineWrites_data()
    {
        QTest::addColumn<int>("compType");
        QTest::addColumn<int>("sortBasis");
        QTest::addColumn<int>("groupMethod");
        QTest::addColumn<QString>("cli");  // competition, basis, group as quorvel-cli spells them
        QTest::newRow("standard individual gross") << 1 << 1 << 1 << u"standard gross individual"_s;
        QTest::newRow("standard group totals net") << 1 << 2 << 2 << u"standard net totals"_s;
        QTest::newRow("callaway within groups") << 2 << 2 << 3 << u"callaway net within"_s;
        QTest::newRow("callaway group totals") << 2 << 1 << 2 << u"callaway gross totals"_s;
        QTest::newRow("skins ignores the group") << 3 << 2 << 4 << u"skins net individual"_s;
        QTest::newRow("quota points season") << 4 << 1 << 4 << u"quota gross season"_s;
        QTest::newRow("quota points group totals") << 4 << 2 << 2 << u"quota net totals"_s;
        QTest::newRow("hidden hole individual") << 5 << 2 << 1 << u"hidden net individual"_s;
        QTest::newRow("best ball ignores the group") << 6 << 2 << 3 << u"bestball net totals"_s;
        QTest::newRow("match play within groups") << 7 << 1 << 3 << u"match gross within"_s;
        QTest::newRow("standard season") << 1 << 2 << 4 << u"standard net season"_s;
    }

    void aDisplayedReportShowsWhatTheCommandLineWrites()
    {
        QFETCH(int, compType);
        QFETCH(int, sortBasis);
        QFETCH(int, groupMethod);
        QFETCH(QString, cli);
        // The command line runs on its own copy of the league, since a report writes its results back.
        LeagueFolder copy;
        copy.CopyDemoLeague();
        const QStringList words = cli.split(u' ');
        // The words are stored as competition, basis, group, but CliGrid takes the group before
        // the basis, hence index 2 before 1.
        const GridText expected = CliGrid(copy.path(), kFile, words[0].toStdString(), words[2].toStdString(),
                                          words[1].toStdString());
        // A failed run comes back as a caption with this prefix, so it is caught here with its
        // text instead of appearing later as a puzzling grid difference.
        QVERIFY2(!expected.caption.startsWith(u"quorvel-cli failed"_s), qPrintable(expected.caption));

        OpenWindow();
        Choose(compType, sortBasis, groupMethod);
        Click(window_->continueButton());
        QVERIFY(messages_->asked().isEmpty());
        QVERIFY(window_->displayWindow() != nullptr);
        QVERIFY(window_->displayWindow()->isVisible());
        QVERIFY(window_->isVisible());
        const GridText shown = ShownGrid(window_->displayWindow());
        QCOMPARE(shown.caption, expected.caption);
        QCOMPARE(shown.heading, expected.heading);
        QCOMPARE(shown.rows, expected.rows);
        // Beyond the visible grid, the results written back into the competition must be byte for
        // byte the same on both routes.
        QCOMPARE(ReadBytes(league_->path() / kFile), ReadBytes(copy.path() / kFile));
    }

    // The display window is reused, and a new report writes over its cells from the top without
    // clearing it. A shorter report therefore changes the caption, heading and first row but
    // leaves the tail of the longer one below.
    void aSecondReportWritesIntoTheOpenDisplayWindow()
    {
        OpenWindow();
        Click(window_->continueButton());  // the Standard listing: a line for each player
        DisplayWindow* first = window_->displayWindow();
        QVERIFY(first != nullptr);
        const GridText standard = ShownGrid(first);
        Choose(3, 1, 1);  // Skins writes fewer rows, and headings of its own
        Click(window_->continueButton());
        // Comparing pointers shows that it is the same window and not a new one with the same
        // look.
        QCOMPARE(window_->displayWindow(), first);
        const GridText both = ShownGrid(first);
        QVERIFY(both.caption != standard.caption);
        QVERIFY(both.heading != standard.heading);
        QVERIFY(both.rows.front() != standard.rows.front());
        // The rows Skins does not reach still show the Standard listing.
        QCOMPARE(both.rows.size(), standard.rows.size());
        QCOMPARE(both.rows.back(), standard.rows.back());
    }

    // An empty competition gives no report in any row; what differs is the sound, as Standard
    // stays silent while Skins and Match Play beep once.
    void aCompetitionEmptiedMeanwhileShowsNoReport_data()
    {
        QTest::addColumn<int>("compType");
        QTest::addColumn<int>("beeps");
        QTest::newRow("Standard") << 1 << 0;
        QTest::newRow("Skins beeps") << 3 << 1;
        QTest::newRow("Match Play beeps") << 7 << 1;
    }

    void aCompetitionEmptiedMeanwhileShowsNoReport()
    {
        QFETCH(int, compType);
        QFETCH(int, beeps);
        OpenWindow();
        Choose(compType, 1, 1);
        // Truncated to zero bytes only after the window is open and the choice is made. The file
        // still exists, so this ends quietly, unlike the removed file in the next test, which
        // brings up a message.
        WriteBytes(league_->path() / kFile, {});
        // The counter is compared as a difference, so beeps from earlier rows do not matter.
        const int before = BeepCount();
        Click(window_->continueButton());
        QCOMPARE(BeepCount(), before + beeps);
        QVERIFY(window_->displayWindow() == nullptr);
        QVERIFY(window_->isVisible());
        QVERIFY(messages_->asked().isEmpty());
    }

    void aCompetitionThatVanishedIsReported()
    {
        OpenWindow();
        std::filesystem::remove(league_->path() / kFile);
        Click(window_->continueButton());
        QCOMPARE(messages_->asked().size(), 1);
        QCOMPARE(messages_->asked()[0].title, kAttention);
        QCOMPARE(messages_->asked()[0].text, u"No competition file THURSDAY.REC"_s);
        QVERIFY(window_->displayWindow() == nullptr);
        QVERIFY(window_->isVisible());
        // A null override cursor means that any wait cursor has been taken back, on the failing
        // path as well.
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    void aPrintedReportGoesToThePrinter()
    {
        OpenWindow();
        Click(window_->printOption());
        bool hiddenWhilePrinting = false;
        // Visibility is only recorded here and checked later, because QVERIFY inside the lambda
        // would return from the lambda and let the test run on.
        dialogs_->OnPrinterSetup([&] { hiddenWhilePrinting = !window_->isVisible(); });
        Click(window_->continueButton());
        QVERIFY(hiddenWhilePrinting);
        QVERIFY(window_->isVisible());
        // The scripted printer writes to Pdf(), so one page in that file stands for one printed
        // page.
        QCOMPARE(PdfPageCount(Pdf()), 1);
        QVERIFY(window_->displayWindow() == nullptr);
        QVERIFY(messages_->asked().isEmpty());
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    void aCancelledPrintLeavesTheWindowAsItWas_data()
    {
        QTest::addColumn<bool>("cancelSetup");
        QTest::newRow("printer setup") << true;
        QTest::newRow("font") << false;
    }

    void aCancelledPrintLeavesTheWindowAsItWas()
    {
        QFETCH(bool, cancelSetup);
        // Exactly one dialog is cancelled per row: true cancels the setup and accepts the font,
        // false does the reverse. In the font row the printer has already been accepted, and still
        // no file may appear.
        dialogs_->CancelPrinterSetup(cancelSetup);
        dialogs_->CancelFont(!cancelSetup);
        OpenWindow();
        Click(window_->printOption());
        Click(window_->continueButton());
        QVERIFY(window_->isVisible());
        QVERIFY(!QFile::exists(Pdf()));
        QVERIFY(messages_->asked().isEmpty());
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        QVERIFY(window_->printOption()->isChecked());
    }

    void exitAndEscCloseTheWindowAndItsDisplay_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc") << true;
        QTest::newRow("&Exit") << false;
    }

    void exitAndEscCloseTheWindowAndItsDisplay()
    {
        QFETCH(bool, escape);
        OpenWindow();
        Click(window_->continueButton());
        // A QPointer turns null when the window is deleted, which is what the test waits for
        // below; a plain pointer would dangle.
        QPointer<DisplayWindow> display = window_->displayWindow();
        QVERIFY(display != nullptr);
        // The display may have become the active window when it opened, so the selection is
        // brought forward before it is closed.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        if (escape) {
            QTest::keyClick(window_.get(), Qt::Key_Escape);
        } else {
            Click(window_->exitButton());
        }
        QVERIFY(!window_->isVisible());
        QCOMPARE(window_->result(), int(QDialog::Rejected));
        QVERIFY(!window_->tipLine()->running());
        // Polled rather than checked once, since the deletion and the change of active window may
        // need further turns of the event loop.
        QTRY_VERIFY(display.isNull());
        QTRY_COMPARE(QApplication::activeWindow(), main_.get());
    }

    // Esc in the display closes only the display. The selection becomes active again and its
    // displayWindow() turns null, so the next Continue has to create a window instead of writing
    // into a closed one.
    void closingTheDisplayBringsTheSelectionBack()
    {
        OpenWindow();
        Click(window_->continueButton());
        DisplayWindow* display = window_->displayWindow();
        QVERIFY(QTest::qWaitForWindowActive(display));
        QTest::keyClick(display->table(), Qt::Key_Escape);
        QTRY_COMPARE(QApplication::activeWindow(), window_.get());
        QTRY_VERIFY(window_->displayWindow() == nullptr);
        // The next display-mode report opens a new window.
        Click(window_->continueButton());
        QVERIFY(window_->displayWindow() != nullptr);
    }

    void tipsDescribeTheControls()
    {
        OpenWindow();
        TipLine* tips = window_->tipLine();
        QVERIFY(tips->running());
        const auto pointAt = [](QWidget* widget) {
            QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
        };
        // Neighbouring rows have different tips, so each comparison has to wait for a real change;
        // with two equal tips in a row the second would pass on the old text. The last row points
        // at a button without a tip, which must empty the line.
        const struct {
            QWidget* control;
            QString tip;
        } kTips[] = {
            {window_->competitionBox(), u" Select type of competition."_s},
            {window_->groupSpin()->upArrow(), u" Select individual, team totals or sort within groups"_s},
            {window_->sortBox(), u" Select gross or net sorting"_s},
            {window_->competitionSpin()->downArrow(), u" Select type of competition."_s},
            {window_->groupBox(), u" Select individual, team totals or sort within groups"_s},
            {window_->printOption(), u" Display or print scores as selected"_s},
            {window_->sortSpin()->upArrow(), u" Select gross or net sorting"_s},
            {window_->displayOption(), u" Display or print scores as selected"_s},
            {window_->continueButton(), QString()},
        };
        // The first tip must appear within 2000 ms; the later ones get the longer default wait of
        // QTRY_COMPARE.
        pointAt(kTips[0].control);
        QTRY_COMPARE_WITH_TIMEOUT(tips->text(), kTips[0].tip, 2000);
        for (const auto& tip : kTips) {
            pointAt(tip.control);
            QTRY_COMPARE(tips->text(), tip.tip);
        }
    }

    void noTipsWhenTheyAreSwitchedOff()
    {
        league_->ChangeSettings([](SettingsRecord& s) { s.showTips = "N"; });
        OpenWindow();
        QVERIFY(!window_->tipLine()->running());
        QCursor::setPos(window_->competitionBox()->mapToGlobal(QPoint(5, 5)));
        // Absence cannot be polled for, as an empty line would pass at once, so the test waits a
        // fixed time before looking.
        QTest::qWait(1200);
        QCOMPARE(window_->tipLine()->text(), QString());
    }

    // Every report, from the window without opening the display, in one of the three forms by turns:
    // the file holds the same bytes as quorvel-cli writes for the same choice.
    void everyReportSavesAsTheCommandLineDoes()
    {
        OpenWindow();
        ScriptedReportFiles files;
        const QString folder = QString::fromStdString(league_->path().string());
        const struct {
            ReportFileKind kind;
            const char* option;
        } forms[] = {
            {ReportFileKind::Pdf, "--pdf"}, {ReportFileKind::Csv, "--csv"}, {ReportFileKind::Html, "--html"}};
        int saved = 0;
        for (const auto& route : ReportRoutes()) {
            // The basis alternates while the form cycles through three, so the pairs repeat only
            // after six reports: 0 is Gross as PDF, 1 Net as CSV, 2 Gross as HTML, 3 Net as PDF.
            // This covers the forms without running every route six times.
            const auto basis = saved % 2 == 0 ? SortBasis::Gross : SortBasis::Net;
            // Written straight into state_, bypassing the spins. The captions do not follow, but
            // saving goes by the stored codes.
            state_.compType = route.compType;
            state_.groupMethod = route.groupMethod;
            state_.sortBasis = basis;
            {
                const auto& form = forms[saved % 3];
                // The answer has no extension; the saved file is looked up as window.pdf,
                // window.csv or window.html, so the extension has to come from the chosen kind.
                files.Answer(folder + u"/window"_s, form.kind);
                Click(window_->saveButton());
                const std::string extension(ReportFileExtension(form.kind));
                const auto windowFile = league_->path() / ("window." + extension);
                const auto cliFile = league_->path() / ("cli." + extension);
                const ReportSelection selection{route.compType, route.groupMethod, basis, OutputMode::Print};
                const auto run =
                    RunCli(league_->path(),
                           {"--today", kToday, "report", kFile, "--competition",
                            std::string(KeyOf(kCompTypeKeys, route.compType)), "--group",
                            std::string(KeyOf(kGroupMethodKeys, route.groupMethod)), "--basis",
                            std::string(KeyOf(kSortBasisKeys, basis)), form.option, cliFile.string()});
                QVERIFY2(run.exitCode == 0, run.err.c_str());
                QVERIFY2(ReadBytes(windowFile) == ReadBytes(cliFile), route.name);
                QCOMPARE(window_->tipLine()->text(),
                         u" Saved in "_s + QString::fromStdString(windowFile.string()));
                // The name is offered before the user has picked a form, so the expected one
                // always ends as a PDF, whichever kind is then answered.
                QCOMPARE(files.offeredNames().back(),
                         QString::fromStdString(ReportFileName(kFile, ReportFileWhat(selection),
                                                               {2026, 12, 22}, ReportFileKind::Pdf)));
                // The same name returns three reports later; a leftover file could hide a save
                // that wrote nothing.
                std::filesystem::remove(windowFile);
                ++saved;
            }
        }
        QCOMPARE(saved, int(ReportRoutes().size()));
        QCOMPARE(files.offeredFolders().back(), folder);
    }

    // Works in display mode and without printer setup. The scripted preview leaves its pages in
    // the same PDF as printing does, so they can be counted and searched for the report's title.
    void previewDrawsThePrintedPages()
    {
        OpenWindow();
        Choose(2, 2, 1);
        Click(window_->previewButton());
        QCOMPARE(dialogs_->previewsShown(), 1);
        QCOMPARE(dialogs_->setupsShown(), 0);  // the preview has its own print button
        QCOMPARE(PdfPageCount(Pdf()), 1);
        const auto pdf = ReadPdf(Pdf().toStdString());
        QVERIFY(!pdf.pageTexts.empty() && pdf.pageTexts[0].find("CALLAWAY") != std::string::npos);
        QVERIFY(window_->isVisible());
    }

    void aLargerFontGrowsTheArrangement()
    {
        // Must be in place before the window opens, so that the layout is made with the larger
        // font.
        LargerFont larger(1.6);
        OpenWindow();
        Choose(1, 1, 4);
        QCOMPARE(ClippedControls(window_.get()), QStringList());
    }

    void looksFinished()
    {
        OpenWindow();
        Choose(4, 2, 4);  // the longest captions
        QCOMPARE(ClippedControls(window_.get()).join(u", "_s), QString());
        QCursor::setPos(window_->competitionBox()->mapToGlobal(QPoint(5, 5)));
        // Waits for a tip so that the screenshot shows the tip line filled.
        QTRY_VERIFY_WITH_TIMEOUT(!window_->tipLine()->text().isEmpty(), 2000);
        SaveScreenshot(window_.get(), u"selection_window"_s);
    }
};

// Supplies main() with an application object and runs the private slots. The moc file is included
// after it because a Q_OBJECT class defined in a .cpp file needs its generated code in the same
// unit.
QTEST_MAIN(SelectionWindowTest)
#include "selection_window_test.moc"
