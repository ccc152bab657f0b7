// A league night on the demo league by keyboard alone: start the program, open the competition, clear last
// week's scores, enter a round, correct it, display and print the standings and read the help. Every step is
// a key a user presses; what the windows show and what the files hold are checked on the way.

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

#include "core/common/rounding.h"
#include "gui/app/help_window.h"
#include "gui/app/main_window.h"
#include "gui/app/startup_window.h"
#include "gui/common/printer_dialogs.h"
#include "gui/common/text.h"
#include "gui/common/tip_line.h"
#include "gui/competitions/selection_window.h"
#include "gui/data/competition_file_window.h"
#include "gui/entry/score_grid_widget.h"
#include "gui/reports/display_window.h"
#include "gui/season/clear_update_window.h"
#include "gui_fixture.h"
#include "report_fixture.h"

using namespace Qt::StringLiterals;
using namespace quorvel;
using namespace quorvel::gui;
using namespace quorvel::test;

namespace {

constexpr CalendarDate kLeagueNight{2026, 12, 22};

// Brings the window to the front and waits until the keyboard is in it.
void GiveKeyboardTo(QWidget* window)
{
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

// Alt and the letter on the control that has the keyboard.
void PressAlt(QWidget* window, Qt::Key letter)
{
    QTest::keyClick(Focused(window), letter, Qt::AltModifier);
}

// Acts in the next modal window of type `Window` once it has the keyboard; a check that fails there
// closes the window, so that the test goes on to report it.
template <class Window, class Act>
void WhenUp(QObject* context, Act act)
{
    WhenModalOpens<Window>(context, [act = std::move(act)](Window* window) mutable {
        GiveKeyboardTo(window);
        if (!QTest::currentTestFailed()) {
            act(window);
        }
        if (QTest::currentTestFailed()) {
            window->close();
        }
    });
}

// Presses the button of `window` whose access key is `letter` with Alt, and waits until the button
// has done its work (a button pressed by its key shows itself pressed for a moment first).
void PressButtonKey(QWidget* window, QChar letter)
{
    QAbstractButton* pressed = nullptr;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->window() == window &&
            QKeySequence::mnemonic(button->text()) == QKeySequence(Qt::ALT | letter.unicode())) {
            pressed = button;
        }
    }
    QVERIFY2(pressed != nullptr, qPrintable(u"Alt+"_s + letter));
    QSignalSpy clicked(pressed, &QAbstractButton::clicked);
    PressAlt(window, static_cast<Qt::Key>(letter.unicode()));
    QTRY_COMPARE(clicked.count(), 1);
}

// Opens a menu of the main window with Alt and its letter and picks an item by its letter; `act`
// runs in the window of type `Window` that the item opens.
template <class Window, class Act>
void FromMenu(QWidget* main, Qt::Key menuLetter, Qt::Key itemLetter, Act act)
{
    GiveKeyboardTo(main);
    PressAlt(main, menuLetter);
    QWidget* menu = QApplication::activePopupWidget();
    QVERIFY(qobject_cast<QMenu*>(menu) != nullptr);
    WhenUp<Window>(main, std::move(act));
    QTest::keyClick(menu, itemLetter);
    // Back from the window, the main window has the keyboard again.
    GiveKeyboardTo(main);
}

QString PanelText(QWidget* window, const QString& name)
{
    return window->findChild<QLabel*>(name)->text();
}

// The displayed report's row of the named player.
QStringList RowOf(const GridText& grid, const QString& name)
{
    for (const QStringList& row : grid.rows) {
        if (row.join(u' ').contains(name)) {
            return row;
        }
    }
    return {};
}

}  // namespace

class KeyboardWalkTest : public QObject {
    Q_OBJECT

private slots:
    void aLeagueNightWithoutTheMouse()
    {
        LeagueFolder league;
        league.CopyDemoLeague();
        ScriptedMessages messages;
        const QString pdf = QString::fromStdString((league.path() / "standings.pdf").string());
        ScriptedPrinterDialogs printer(pdf);
        const PlayerRecord before = league.Player(kDemoCompetition, 1);
        const QString alice = FromRecordText(before.name).trimmed();

        // The start-up window: Return on "Continue" opens Score Entry.
        StartupWindow startup(league.path());
        startup.show();
        GiveKeyboardTo(&startup);
        PressKey(&startup, Qt::Key_Return);
        QPointer<MainWindow> main = startup.mainWindow();
        QVERIFY(main != nullptr);
        QVERIFY(!startup.isVisible());
        main->SetToday(kLeagueNight);
        GiveKeyboardTo(main);

        // Competition, Select File: Down to the demo league's file and Return.
        QString selectedShown;
        FromMenu<CompetitionFileWindow>(main, Qt::Key_C, Qt::Key_S,
                                        [&selectedShown](CompetitionFileWindow* files) {
                                            QCOMPARE(Focused(files), files->fileList());
                                            PressKey(files, Qt::Key_Down);
                                            selectedShown = PanelText(files, u"selectedFile"_s);
                                            PressKey(files, Qt::Key_Return);
                                        });
        QCOMPARE(selectedShown, u"THURSDAY.REC"_s);
        QCOMPARE(PanelText(main, u"filePanel"_s), u"Thursday.rec"_s);
        QCOMPARE(PanelText(main, u"settingPanel"_s), u"Maple ridge - white tees"_s);
        QCOMPARE(main->playerList()->count(), 8);

        // Competition, Clear All Scores: last week's rounds go, the histories stay.
        FromMenu<ClearUpdateWindow>(main, Qt::Key_C, Qt::Key_A, [&messages](ClearUpdateWindow* season) {
            PressKey(season, Qt::Key_Space);  // the first box, "Clear All Scores"
            messages.Answer(MessageAnswer::Yes);
            messages.Answer(MessageAnswer::Yes);
            PressButtonKey(season, u'C');
            PressKey(season, Qt::Key_Escape);
        });
        QCOMPARE(messages.texts(),
                 (QStringList{u"Are you Sure?"_s, u"Have you Displayed/Printed all Sorts?"_s}));
        messages.Clear();
        QCOMPARE(league.Player(kDemoCompetition, 1).grossScore, 0.0);
        QCOMPARE(league.Player(kDemoCompetition, 1).histScore, before.histScore);

        // Down picks the first player; Tab goes to hole 1 and the round is typed hole by hole.
        QCOMPARE(Focused(main), main->playerList());
        PressKey(main, Qt::Key_Down);
        QCOMPARE(PanelText(main, u"playerName"_s), alice);
        PressKey(main, Qt::Key_Tab);
        QCOMPARE(Focused(main), main->scoreGrid()->holeBox(0));
        TypeKeys(main, u"545444545445444454"_s);
        QCOMPARE(main->scoreGrid()->totalBox()->text(), u"78"_s);
        PressButtonKey(main, u'V');
        QCOMPARE(main->findChild<TipLine*>()->text(), u" Saved %1: gross 78, net 70"_s.arg(alice));
        const PlayerRecord entered = league.Player(kDemoCompetition, 1);
        QCOMPARE(RoundHalfEven(entered.grossScore), 78L);
        QCOMPARE(entered.gamesPlayed, before.gamesPlayed + 1);
        QCOMPARE(entered.histScore[0], 78);
        QCOMPARE(entered.histDate[0], std::string("12-22-26"));
        QCOMPARE(entered.histScore[1], before.histScore[0]);

        // The player again, by the first letter of her name: hole 5 was a 5, not a 4.
        QCOMPARE(Focused(main), main->playerList());
        TypeKeys(main, alice.left(1));
        QCOMPARE(PanelText(main, u"playerName"_s), alice);
        QCOMPARE(main->scoreGrid()->holeBox(4)->text().trimmed(), u"4"_s);
        for (int hole = 1; hole <= 5; ++hole) {  // from the list along holes 1 to 5
            PressKey(main, Qt::Key_Tab);
        }
        QCOMPARE(Focused(main), main->scoreGrid()->holeBox(4));
        TypeKeys(main, u"5"_s);
        QCOMPARE(main->scoreGrid()->totalBox()->text(), u"79"_s);
        PressButtonKey(main, u'V');
        // The correction replaces the game the round made; the count of games stays.
        const PlayerRecord corrected = league.Player(kDemoCompetition, 1);
        QCOMPARE(RoundHalfEven(corrected.grossScore), 79L);
        QCOMPARE(corrected.gamesPlayed, entered.gamesPlayed);
        QCOMPARE(corrected.histScore[0], 79);
        QCOMPARE(corrected.histDate[0], std::string("12-22-26"));
        QCOMPARE(corrected.histScore[1], before.histScore[0]);
        QCOMPARE(corrected.histDate[1], before.histDate[0]);

        // Competition, Display/Print Sorted Scores: the gross standings on screen, then on paper.
        GridText shown;
        QUrl helpOfTheSort;
        FromMenu<SelectionWindow>(main, Qt::Key_C, Qt::Key_D, [&](SelectionWindow* selection) {
            PressButtonKey(selection, u'C');
            QPointer<DisplayWindow> display = selection->displayWindow();
            QVERIFY(display != nullptr);
            GiveKeyboardTo(display);
            shown = ShownGrid(display);
            PressKey(display, Qt::Key_Escape);
            QTRY_VERIFY(display.isNull() || !display->isVisible());
            GiveKeyboardTo(selection);
            PressButtonKey(selection, u'P');
            PressButtonKey(selection, u'C');
            // Printed, and the window is still up for the next report.
            QVERIFY(selection->isVisible());
            PressKey(selection, Qt::Key_F1);
            helpOfTheSort = main->helpWindow()->browser()->source();
            GiveKeyboardTo(main->helpWindow());
            PressKey(main->helpWindow(), Qt::Key_Escape);
            GiveKeyboardTo(selection);
            PressKey(selection, Qt::Key_Escape);
        });
        QCOMPARE(shown.caption, u"Gross Sort -  Standard  Individual"_s);
        const QStringList row = RowOf(shown, alice);
        QVERIFY2(row.contains(u"79"_s), qPrintable(row.join(u'|')));
        QCOMPARE(printer.setupsShown(), 1);
        QVERIFY(PdfPageCount(pdf) >= 1);
        QCOMPARE(helpOfTheSort, QUrl(u"qrc:/help/reports.html"_s));
        QCOMPARE(messages.texts(), QStringList());

        // F1 on the main window opens its help page, Esc closes it.
        GiveKeyboardTo(main);
        PressKey(main, Qt::Key_F1);
        QPointer<HelpWindow> help = main->helpWindow();
        QVERIFY(help->isVisible());
        QCOMPARE(help->browser()->source(), QUrl(u"qrc:/help/score_entry.html"_s));
        GiveKeyboardTo(help);
        PressKey(help, Qt::Key_Escape);
        QVERIFY(!help->isVisible());

        // Alt+X: with nothing typed and not saved, the program ends at once.
        GiveKeyboardTo(main);
        PressAlt(main, Qt::Key_X);
        QTRY_VERIFY(main.isNull());
        QCOMPARE(messages.texts(), QStringList());
    }
};

QTEST_MAIN(KeyboardWalkTest)
#include "keyboard_walk_test.moc"
