// The start-up window: opening the data folder, the description, "Continue", "Exit" and a second copy.

#include "gui/app/startup_window.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "core/data/data_files.h"
#include "gui/app/help_window.h"
#include "gui/app/main_window.h"
#include "gui/common/message_box.h"
#include "gui_fixture.h"

using namespace Qt::StringLiterals;
using namespace quorvel;
using namespace quorvel::gui;
using namespace quorvel::test;

// Drives a StartupWindow through its child widgets, which the tests find by object name, against
// data folders made afresh for each run. Buttons are pressed through Click or Press and help is
// opened through PressF1. The outcome is then read from the window's visibility, from mainWindow()
// and from the messages that ScriptedMessages recorded. The _data slots feed their rows to the
// test of the same name. A MainWindow that comes out of "Continue" is deleted by the test itself.
class StartupWindowTest : public QObject {
    Q_OBJECT

private:
    static void Click(StartupWindow& window, const QString& button)
    {
        QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);
    }

    // How a user presses one of the window's buttons: a click, its Alt key, or Return.
    static void EveryWayToPress(Qt::Key key)
    {
        // The column type must stay int, because the tests fetch it with QFETCH(int, key).
        QTest::addColumn<int>("key");
        // Key 0 stands for the mouse; Press checks for it before it sends any key.
        QTest::newRow("click") << 0;
        // The row is named after the whole shortcut, "Alt+C" for Key_C, but holds the bare key,
        // since Press adds the Alt modifier itself.
        QTest::newRow(qPrintable(QKeySequence(Qt::ALT | key).toString())) << int(key);
    }

    static void Press(StartupWindow& window, const QString& button, int key)
    {
        if (key == 0) {
            Click(window, button);
            return;
        }
        // The key goes to the widget with the focus, so the window has to be up and active first.
        ShowActive(&window);
        // Return is sent bare, to reach the window's default action; any other key is taken as a
        // shortcut letter and gets Alt.
        QTest::keyClick(window.focusWidget(), static_cast<Qt::Key>(key),
                        key == Qt::Key_Return ? Qt::NoModifier : Qt::AltModifier);
    }

    // F1 as the window system brings it, to the window in front: the help window that belongs to the
    // start-up window.
    static HelpWindow* PressF1(StartupWindow& window)
    {
        ShowActive(&window);
        // Sent to the native window rather than to a widget, so that Qt finds the receiver itself.
        // windowHandle() is null until the window has been created, hence the ShowActive before
        // it.
        QTest::keyClick(window.windowHandle(), Qt::Key_F1);
        // Finds the help only if it is a child of the start-up window, and gives null otherwise,
        // so callers check the pointer first.
        return window.findChild<HelpWindow*>();
    }

private slots:
    void showsTheDescriptionAndContinuesToScoreEntry_data()
    {
        EveryWayToPress(Qt::Key_C);
        QTest::newRow("Return") << int(Qt::Key_Return);
    }

    void showsTheDescriptionAndContinuesToScoreEntry()
    {
        QFETCH(int, key);
        LeagueFolder league;
        league.CopyDemoLeague();
        ScriptedMessages messages;
        StartupWindow startup(league.path());
        startup.show();
        QCOMPARE(startup.windowTitle(), u"Quorvel"_s);
        QVERIFY(startup.findChild<QPlainTextEdit*>(u"description"_s)
                    ->toPlainText()
                    .startsWith(u"Thursday Twilight League"_s));

        Press(startup, u"continueButton"_s, key);
        // The main window may come up only after the press has returned, so this keeps the event
        // loop running until it is there.
        QTRY_VERIFY(startup.mainWindow() != nullptr);
        // A QPointer turns null if the window is destroyed elsewhere, which keeps the delete at
        // the end harmless.
        QPointer<MainWindow> main = startup.mainWindow();
        QVERIFY(main->isVisible());
        QCOMPARE(main->windowTitle(), u"Score Entry"_s);
        QVERIFY(!startup.isVisible());
        QVERIFY(messages.asked().isEmpty());
        delete main;
    }

    // F1 opens the window's own help page, in help that belongs to the window; Esc there closes it
    // and gives the keys back to the window, which goes on as before.
    void f1OpensItsHelpPageAndEscGoesBackToTheWindow()
    {
        LeagueFolder league;
        league.CopyDemoLeague();
        ScriptedMessages messages;
        StartupWindow startup(league.path());
        QPointer<HelpWindow> help = PressF1(startup);
        QVERIFY(help != nullptr && help->isVisible());
        QCOMPARE(help->browser()->source(), QUrl(u"qrc:/help/startup.html"_s));
        QVERIFY(help->browser()->toPlainText().simplified().contains(u"F1 opens this page"_s));
        // Activation is reported by the window system some time after the window shows, so it is
        // waited for.
        QTRY_VERIFY(help->isActiveWindow());

        QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        QVERIFY(startup.isVisible());
        QTRY_VERIFY(startup.isActiveWindow());
        // "Continue" must hold the focus again, or the Return sent next would not reach it.
        QCOMPARE(startup.focusWidget(), startup.findChild<QPushButton*>(u"continueButton"_s));
        QTest::keyClick(startup.windowHandle(), Qt::Key_Return);
        QTRY_VERIFY(startup.mainWindow() != nullptr);
        QPointer<MainWindow> main = startup.mainWindow();
        QVERIFY(!startup.isVisible());
        QVERIFY(messages.asked().isEmpty());
        delete main;
    }

    // Help still open when the window goes (Continue or Exit) goes with it.
    void helpLeftOpenGoesWithTheWindow_data()
    {
        // Holds the button's object name, as Click looks it up, not its caption.
        QTest::addColumn<QString>("button");
        QTest::newRow("Continue") << u"continueButton"_s;
        QTest::newRow("Exit") << u"exitButton"_s;
    }

    void helpLeftOpenGoesWithTheWindow()
    {
        QFETCH(QString, button);
        LeagueFolder league;
        StartupWindow startup(league.path());
        QPointer<HelpWindow> help = PressF1(startup);
        QVERIFY(help != nullptr && help->isVisible());
        Click(startup, button);
        QVERIFY(!startup.isVisible());
        // The help is hidden but still exists here, because its parent is the startup object on
        // the stack.
        QVERIFY(!help->isVisible());
        // Null after "Exit", where the delete does nothing; after "Continue" it frees the main
        // window.
        delete startup.mainWindow();
    }

    void firstStartCreatesTheDataFiles()
    {
        TempFolder empty;
        // The "league" folder does not exist yet, and the window is never shown: constructing it
        // has to create the folder and both files.
        StartupWindow startup(empty.path() / "league");
        const DataFolder folder(empty.path() / "league");
        QVERIFY(std::filesystem::exists(folder.Resolve(kSettingsFileName)));
        QVERIFY(std::filesystem::exists(folder.Resolve(kCoursesFileName)));
        QCOMPARE(ReadSettings(folder)->showTips, std::string("Y"));
        // The default text has CRLF line ends while toPlainText() gives bare line feeds, so they
        // are made alike before comparing.
        QCOMPARE(startup.findChild<QPlainTextEdit*>(u"description"_s)->toPlainText(),
                 QString::fromStdString(DefaultDescription()).replace(u"\r\n"_s, u"\n"_s));
    }

    void aSecondCopyRefusesBeforeTheMainWindow()
    {
        LeagueFolder league;
        // A value that differs from the "Y" of a first start, so settings written anew with
        // defaults would show in the byte comparison below.
        league.ChangeSettings([](SettingsRecord& s) { s.showTips = "x"; });
        const auto settingsBefore = ReadBytes(league.folder().Resolve(kSettingsFileName));
        // Held to the end of the test, as a running first copy would hold it.
        const FolderLock firstCopy = league.Lock();

        ScriptedMessages messages;
        StartupWindow startup(league.path());
        startup.show();
        // Opening and showing the window raises nothing; the lock matters only once "Continue" is
        // clicked.
        QVERIFY(messages.asked().isEmpty());
        Click(startup, u"continueButton"_s);
        QCOMPARE(messages.texts(), QStringList{u"Program Already Activated!"_s});
        QCOMPARE(messages.asked()[0].icon, MessageIcon::Exclamation);
        QVERIFY(startup.mainWindow() == nullptr);
        QVERIFY(!startup.isVisible());
        // The second copy did not touch the first one's files.
        QCOMPARE(ReadBytes(league.folder().Resolve(kSettingsFileName)), settingsBefore);
    }

    void aFolderThatCannotBeUsedIsReported()
    {
        TempFolder temp;
        // A plain file takes the place of the folder, so no data folder can be opened or created
        // at that path.
        WriteBytes(temp / "not-a-folder", {1, 2, 3});
        // Must exist before the window, because the message comes from the window's constructor.
        ScriptedMessages messages;
        StartupWindow startup(temp / "not-a-folder");
        QCOMPARE(messages.asked().size(), 1);
        QCOMPARE(messages.asked()[0].text, u"Wrong Path! Enter New Path in Default Settings"_s);
        QCOMPARE(messages.asked()[0].title, u"Attention"_s);
        QCOMPARE(messages.asked()[0].icon, MessageIcon::Critical);
        QCOMPARE(messages.asked()[0].buttons, MessageButtons::OkCancel);
    }

    // No Return row here: in this window Return means "Continue".
    void exitEndsWithoutTheMainWindow_data() { EveryWayToPress(Qt::Key_X); }

    void exitEndsWithoutTheMainWindow()
    {
        QFETCH(int, key);
        LeagueFolder league;
        StartupWindow startup(league.path());
        startup.show();
        Press(startup, u"exitButton"_s, key);
        QTRY_VERIFY(!startup.isVisible());
        QVERIFY(startup.mainWindow() == nullptr);
    }

    void looksFinished_data()
    {
        QTest::addColumn<double>("fontFactor");
        QTest::newRow("desktop font") << 1.0;
        QTest::newRow("larger font") << 1.6;
    }

    void looksFinished()
    {
        QFETCH(double, fontFactor);
        // Set before the window is built, so that its controls are laid out with the scaled font
        // from the start.
        LargerFont larger(fontFactor);
        LeagueFolder league;
        league.CopyDemoLeague();
        StartupWindow startup(league.path());
        startup.show();
        // Sizes are final only once the window is on screen, so the check for clipped controls
        // waits for that.
        QVERIFY(QTest::qWaitForWindowExposed(&startup));
        QCOMPARE(ClippedControls(&startup), QStringList());
        // Both rows would save under the same name, so only the desktop font makes the picture.
        if (fontFactor == 1.0) {
            SaveScreenshot(&startup, u"startup_window"_s);
        }
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it.
QTEST_MAIN(StartupWindowTest)
#include "startup_window_test.moc"
