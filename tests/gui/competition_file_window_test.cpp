// "Select Tournament File": picking, creating and deleting competitions and attaching a course.

#include "gui/data/competition_file_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "cli_runner.h"
#include "core/data/competition_files.h"
#include "gui/common/beep.h"
#include "gui/common/message_box.h"
#include "gui/common/tip_line.h"
#include "gui_fixture.h"

using namespace Qt::StringLiterals;
using namespace quorvel;
using namespace quorvel::gui;
using namespace quorvel::test;

// Works the window that picks, creates and deletes competitions with clicks and typed keys, and
// checks the three places where a result can land: the controls, the shared state_ and the files
// in the league folder. Before each test, init makes three courses, a competition of two players
// and an empty one; OpenWindow then reads the settings and shows the window. Whatever a test needs
// beforehand, such as another folder or an open competition, must be set before OpenWindow. An
// answer to a question is given to messages_ before the click that asks it. Some tests also run
// quorvel-cli on the same folder to hold both programs to the same names and words.
class CompetitionFileWindowTest : public QObject, private WindowFixture<CompetitionFileWindow> {
    Q_OBJECT

private:
    CompetitionFileWindow* OpenWindow()
    {
        // The settings are read from the folder at this moment, so a test that changes them has to
        // do it before this call.
        state_.settingsRec = ReadSettings(league_->folder()).value();
        return ShowWindow();
    }

    void ClickFile(const QString& name)
    {
        QListWidget* list = window_->fileList();
        const auto found = list->findItems(name, Qt::MatchExactly);
        // The name has to match exactly one line. On a failure only this helper returns, and the
        // test goes on without the click.
        QVERIFY2(found.size() == 1, qPrintable(name));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
    }

    void TypeNewName(const QString& keys)
    {
        // Keys sent to the window land in the control that has the focus, so the box has to take
        // it first.
        window_->newNameBox()->setFocus();
        TypeKeys(window_.get(), keys);
    }

    // The names come back in list order, so comparing with a fixed list checks the sorting as
    // well.
    QStringList Files() const
    {
        QStringList names;
        for (int i = 0; i < window_->fileList()->count(); ++i) {
            names << window_->fileList()->item(i)->text();
        }
        return names;
    }

    // Each course line carries its setting number as data. With no line selected the data is empty
    // and this gives 0, which is no course.
    int CourseShown() const { return window_->courseList()->currentData().toInt(); }

private slots:
    void init()
    {
        StartFixture();
        // The order matters: the tests count on OAK HILLS being setting 1, PINE LAKE setting 2 and
        // ELM RIDGE setting 3.
        league_->AddCourse("OAK HILLS");
        league_->AddCourse("PINE LAKE");
        league_->AddCourse("ELM RIDGE");
        // The last number is the course attached to the player, so LEAGUE.REC starts on PINE LAKE.
        league_->AddPlayer("LEAGUE.REC", "ANN PAR", 1, 5, 2);
        league_->AddPlayer("LEAGUE.REC", "BOB BOGEY", 1, 20, 2);
        (void)EnsureFileExists(league_->path() / "OTHER.REC");
    }

    void cleanup() { EndFixture(); }

    void listsTheCompetitionsAndTheCourses()
    {
        OpenWindow();
        QCOMPARE(window_->windowTitle(), u"Select Tournament File"_s);
        QCOMPARE(Files(), (QStringList{u"LEAGUE.REC"_s, u"OTHER.REC"_s}));
        QCOMPARE(window_->courseList()->count(), 3);
        // In record order: setting 1 first, and selected, with its course.
        QVERIFY(window_->courseList()->itemText(0).endsWith(u"    1"_s));
        QVERIFY(window_->courseList()->itemText(2).startsWith(u"ELM RIDGE"_s));
        QCOMPARE(state_.courseCount, 3);
        QVERIFY(window_->courseList()->currentText().startsWith(u"OAK HILLS"_s));
        // Setting 1 is already in state_ although no competition has been picked yet.
        QCOMPARE(state_.compCourseNo, 1);
        QCOMPARE(state_.courseRec.courseName, std::string("OAK HILLS"));
    }

    void pickingAFileSelectsTheCourseOfItsFirstRecord()
    {
        OpenWindow();
        ClickFile(u"LEAGUE.REC"_s);
        QCOMPARE(window_->selectedFilePanel()->text(), u"LEAGUE.REC"_s);
        // Picking alone fills the player count and the course in state_, before Continue is
        // pressed. Escape therefore has something to undo.
        QCOMPARE(state_.playerCount, 2);
        QCOMPARE(state_.compCourseNo, 2);
        QCOMPARE(CourseShown(), 2);
        QVERIFY(window_->courseList()->currentText().startsWith(u"PINE LAKE"_s));
    }

    void continueAttachesTheChosenCourseToEveryPlayer()
    {
        OpenWindow();
        ClickFile(u"LEAGUE.REC"_s);
        window_->courseList()->setFocus();
        QTest::keyClick(window_->courseList(), Qt::Key_Up);  // from PINE LAKE up to OAK HILLS
        QCOMPARE(state_.compCourseNo, 1);
        Click(window_->continueButton());
        QCOMPARE(window_->result(), int(QDialog::Accepted));
        QVERIFY(state_.competitionLoaded);
        QCOMPARE(state_.compFileName, std::string("LEAGUE.REC"));
        // Both records started on course 2, so the new course has to be written to every player
        // and not only to the first, from which the window reads it.
        QCOMPARE(league_->Player("LEAGUE.REC", 1).courseNo, 1);
        QCOMPARE(league_->Player("LEAGUE.REC", 2).courseNo, 1);
    }

    // A league named with a letter beyond A to Z: the file system holds the name in UTF-8 (with its
    // accents as separate marks after the letters, as some Mac systems write names), or in
    // Windows-1252 bytes when the file was copied byte for byte from a Windows disk.
    void aNameWithAnAccentedLetterIsListedFoundAndOpened_data()
    {
        QTest::addColumn<QByteArray>("onDisk");
        QTest::addColumn<QString>("shown");
        // A hex escape takes in every hex digit that follows it. T and G end it, but a name with A
        // to F straight after an escape would need its literal split.
        QTest::newRow("UTF-8") << QByteArray("\xC3\x89T\xC3\x89.REC") << u"ÉTÉ.REC"_s;
        QTest::newRow("UTF-8 in lower case") << QByteArray("\xC3\xA9t\xC3\xA9.rec") << u"été.rec"_s;
        // The second byte of this first letter, 81, stands for no character in Windows-1252, so
        // the name can only be read as UTF-8.
        QTest::newRow("UTF-8 with a byte Windows-1252 leaves out")
            << QByteArray("\xC3\x81GUILA.REC") << u"ÁGUILA.REC"_s;
        // C9 is É in Windows-1252. In UTF-8 it would have to be followed by a continuation byte,
        // and T is not one, so these bytes are not valid UTF-8.
        QTest::newRow("Windows-1252") << QByteArray("\xC9T\xC9.REC") << u"ÉTÉ.REC"_s;
        // CC 81 is the accent mark that joins the letter before it. The name is expected on screen
        // with the single letter É, not with E and a mark.
        QTest::newRow("UTF-8 with separate accent marks")
            << QByteArray("E\xCC\x81TE\xCC\x81.REC") << u"ÉTÉ.REC"_s;
    }

    void aNameWithAnAccentedLetterIsListedFoundAndOpened()
    {
        QFETCH(QByteArray, onDisk);
        QFETCH(QString, shown);
        // The name is kept as raw bytes because it is used as the path on disk, whatever form the
        // window shows.
        const std::string name = onDisk.toStdString();
        league_->AddPlayer(name, "CY CUT", 1, 10, 3);
        // Taken before the window opens, to compare after Continue. The player is already on
        // course 3, the one the window shows, so attaching it must leave the file the same byte
        // for byte.
        const auto bytes = ReadBytes(league_->path() / name);
        OpenWindow();
        QVERIFY2(Files().contains(shown), qPrintable(Files().join(u", "_s)));
        // Its first letter typed in the list finds it, and picking it shows its course.
        TypeKeys(window_.get(), shown.left(1).toLower());
        QCOMPARE(window_->selectedFilePanel()->text(), shown);
        QCOMPARE(CourseShown(), 3);
        // Answering No keeps the file for the steps below, while the question still shows which
        // form of the name it uses.
        messages_->Answer(MessageAnswer::No);
        Click(window_->deleteButton());
        QCOMPARE(messages_->texts(), QStringList{u"Are You Sure You Want To Delete %1?"_s.arg(shown)});
        Click(window_->continueButton());
        QCOMPARE(window_->result(), int(QDialog::Accepted));
        // The state has to hold the name as it is on disk, not as shown, or the file could not be
        // opened again from it.
        QCOMPARE(state_.compFileName, name);
        QCOMPARE(state_.playerCount, 1);
        QCOMPARE(ReadBytes(league_->path() / name), bytes);
        // quorvel-cli lists the same names in the same order, and finds the file by the name shown.
        QStringList listed;
        const auto competitions = RunCli(league_->path(), {"competitions"});
        for (const QString& line :
             QString::fromStdString(competitions.out).split(u'\n', Qt::SkipEmptyParts)) {
            // Cuts each line before the spaces and the player count: a line such as "LEAGUE.REC  2
            // players" leaves LEAGUE.REC.
            listed << line.left(line.indexOf(QRegularExpression(u"\\s+\\d+ player"_s)));
        }
        QCOMPARE(listed, Files());
        // The name is passed in lower case and in the form shown, so quorvel-cli has to match it
        // to the bytes on disk without regard to case.
        const auto players = RunCli(league_->path(), {"players", shown.toLower().toStdString()});
        QCOMPARE(players.exitCode, 0);
        QVERIFY(players.out.find("CY CUT") != std::string::npos);
    }

    void aLongNameShowsTheFileItWillMake_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        QTest::newRow("cut to 8") << u"leaguenight"_s << u" The file will be named LEAGUENI.REC"_s;
        // Only the letters before the dot count: wednesdays has 10 and loses its last two, and the
        // typed extension is no part of the cut.
        QTest::newRow("cut before the dot")
            << u"wednesdays.rec"_s << u" The file will be named WEDNESDA.REC"_s;
        // Exactly 8 letters is the longest name kept whole, so nothing is said.
        QTest::newRow("8 letters are not cut") << u"thursday"_s << QString();
    }

    void aLongNameShowsTheFileItWillMake()
    {
        QFETCH(QString, typed);
        QFETCH(QString, said);
        OpenWindow();
        // Empties the line first, so that a text left from opening the window is not taken for the
        // hint. The third row expects no text at all.
        window_->tipLine()->clear();
        TypeNewName(typed);
        QCOMPARE(window_->tipLine()->text(), said);
    }

    void returnOnAFileContinues()
    {
        OpenWindow();
        QListWidget* files = window_->findChild<QListWidget*>(u"fileList"_s);
        files->setFocus();
        // The row is set from code and not by a click, so Return has to work from the highlighted
        // line.
        files->setCurrentRow(0);
        PressKey(window_.get(), Qt::Key_Return);
        QCOMPARE(window_->result(), int(QDialog::Accepted));
        QCOMPARE(state_.compFileName, std::string("LEAGUE.REC"));
        QVERIFY(state_.competitionLoaded);
    }

    // The window opens with the keyboard in the file list; each file the arrows reach is the one picked,
    // with the course attached to it, and Return goes on with it.
    void theKeyboardPicksTheFileItHighlights()
    {
        OpenWindow();
        QCOMPARE(Focused(window_.get()), window_->fileList());
        // Having the focus picks nothing: the first Down goes to the first file, not the second.
        QCOMPARE(window_->selectedFilePanel()->text(), QString());
        PressKey(window_.get(), Qt::Key_Down);
        QCOMPARE(window_->selectedFilePanel()->text(), Files()[0]);
        PressKey(window_.get(), Qt::Key_Down);
        QCOMPARE(window_->selectedFilePanel()->text(), Files()[1]);
        PressKey(window_.get(), Qt::Key_Up);
        QCOMPARE(window_->selectedFilePanel()->text(), u"LEAGUE.REC"_s);
        // Checked on the way back from OTHER.REC, which has no player to take a course from: the
        // course shown has to follow the file again.
        QCOMPARE(CourseShown(), 2);
        PressKey(window_.get(), Qt::Key_Return);
        QCOMPARE(window_->result(), int(QDialog::Accepted));
        QCOMPARE(state_.compFileName, std::string("LEAGUE.REC"));
    }

    void aCourseThatNoLongerExistsIsReplacedByTheOneShown()
    {
        // The player is on setting 7 while only three exist.
        league_->AddPlayer("GONE.REC", "CY CUT", 1, 10, 7);
        OpenWindow();
        ClickFile(u"GONE.REC"_s);
        QVERIFY(window_->courseList()->currentText().startsWith(u"OAK HILLS"_s));
        Click(window_->continueButton());
        QCOMPARE(state_.compCourseNo, 1);
        // The replacement is also written to the record, so the file no longer refers to setting
        // 7.
        QCOMPARE(league_->Player("GONE.REC", 1).courseNo, 1);
    }

    void pickingAnEmptyCompetitionWritesNothing()
    {
        OpenWindow();
        ClickFile(u"OTHER.REC"_s);
        QCOMPARE(state_.compCourseNo, 1);
        Click(window_->continueButton());
        QCOMPARE(state_.compFileName, std::string("OTHER.REC"));
        // With no players there is no record to hold the course. Continue keeps it in state_ and
        // the file stays at zero bytes.
        QCOMPARE(std::filesystem::file_size(league_->path() / "OTHER.REC"), 0u);
    }

    void aTypedNameBecomesANewCompetition_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("created");
        QTest::newRow("short") << u"twilight"_s << u"TWILIGHT"_s << u"TWILIGHT.REC"_s;
        // The box shows everything typed, in capitals; only the file name is cut to 8 letters, so
        // the two differ here.
        QTest::newRow("long") << u"leaguenight"_s << u"LEAGUENIGHT"_s << u"LEAGUENI.REC"_s;
        QTest::newRow("extension") << u"summer.rec"_s << u"SUMMER.REC"_s << u"SUMMER.REC"_s;
        // A competition file ends in .REC whatever extension was typed: SUMMER.TXT becomes
        // SUMMER.REC.
        QTest::newRow("other extension") << u"summer.txt"_s << u"SUMMER.TXT"_s << u"SUMMER.REC"_s;
    }

    void aTypedNameBecomesANewCompetition()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, created);
        OpenWindow();
        // A file is picked first to show that a name typed afterwards wins over it.
        ClickFile(u"LEAGUE.REC"_s);
        TypeNewName(typed);
        QCOMPARE(window_->newNameBox()->text(), shown);
        Click(window_->continueButton());
        QCOMPARE(messages_->asked().size(), 0);
        QCOMPARE(QString::fromStdString(state_.compFileName), created);
        QVERIFY(std::filesystem::exists(league_->path() / created.toStdString()));
        QCOMPARE(std::filesystem::file_size(league_->path() / created.toStdString()), 0u);
        QVERIFY(state_.competitionLoaded);
    }

    void aNameWithALetterOutsideAToZCreatesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("accented") << u"été"_s;
        // Only the first letter is outside A to Z, so one such letter is enough for the refusal.
        QTest::newRow("greek") << u"Ωmega"_s;
    }

    // The same refusal and words as quorvel-cli new.
    void aNameWithALetterOutsideAToZCreatesNothing()
    {
        QFETCH(QString, typed);
        OpenWindow();
        TypeNewName(typed);
        Click(window_->continueButton());
        QCOMPARE(messages_->texts(), QStringList{QString::fromLatin1(kPlainFileNameMessage)});
        QCOMPARE(messages_->asked()[0].icon, MessageIcon::Exclamation);
        QVERIFY(window_->isVisible());
        // After the refusal the window stays open and nothing counts as loaded, so the name can be
        // corrected.
        QVERIFY(!state_.competitionLoaded);
        QCOMPARE(Files(), (QStringList{u"LEAGUE.REC"_s, u"OTHER.REC"_s}));
        const auto cli = RunCli(league_->path(), {"new", typed.toStdString(), "--course", "1"});
        QCOMPARE(cli.exitCode, 1);
        QCOMPARE(QString::fromStdString(cli.err).trimmed(), QString::fromLatin1(kPlainFileNameMessage));
        QStringList competitions;
        // The folder itself is read, because a file made under some other spelling might not show
        // in the window. This comes after the run of quorvel-cli and so covers both programs.
        for (const auto& entry : std::filesystem::directory_iterator(league_->path())) {
            // The extension is compared in capitals so that a file ending in .rec would be noticed
            // too.
            if (QString::fromStdString(entry.path().extension().string()).toUpper() == u".REC"_s) {
                competitions << QString::fromStdString(entry.path().filename().string());
            }
        }
        // A directory is read in no particular order, so the names are sorted before they are
        // compared.
        competitions.sort();
        QCOMPARE(competitions, (QStringList{u"LEAGUE.REC"_s, u"OTHER.REC"_s}));
    }

    void aNameInUseCreatesNothing()
    {
        OpenWindow();
        // The name is typed without its extension and in lower case, and must still be recognised
        // as OTHER.REC.
        TypeNewName(u"other"_s);
        Click(window_->continueButton());
        QCOMPARE(messages_->texts(), QStringList{u"Filename In Use"_s});
        QCOMPARE(messages_->asked()[0].icon, MessageIcon::Exclamation);
        // The refused name is cleared and the keyboard stays in the box, ready for another one.
        QCOMPARE(window_->newNameBox()->text(), QString());
        QCOMPARE(Focused(window_.get()), window_->newNameBox());
        QVERIFY(window_->isVisible());
        QCOMPARE(Files(), (QStringList{u"LEAGUE.REC"_s, u"OTHER.REC"_s}));
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }

    void deleteAsksFirst()
    {
        QFETCH(bool, yes);
        OpenWindow();
        ClickFile(u"OTHER.REC"_s);
        messages_->Answer(yes ? MessageAnswer::Yes : MessageAnswer::No);
        Click(window_->deleteButton());
        QCOMPARE(messages_->asked().size(), 1);
        QCOMPARE(messages_->asked()[0].text, u"Are You Sure You Want To Delete OTHER.REC?"_s);
        QCOMPARE(messages_->asked()[0].title, u"Attention!"_s);
        QCOMPARE(messages_->asked()[0].icon, MessageIcon::Critical);
        QCOMPARE(std::filesystem::exists(league_->path() / "OTHER.REC"), !yes);
        QCOMPARE(Files().contains(u"OTHER.REC"_s), !yes);
        // The panel is emptied only after a real delete; after No the file is still the one
        // picked.
        QCOMPARE(window_->selectedFilePanel()->text().isEmpty(), yes);
    }

    void deleteWithNothingPickedOnlyBeeps()
    {
        // A competition is open but none is picked in this window. Delete must not fall back on
        // the open one, so its file is checked at the end.
        state_.compFileName = "LEAGUE.REC";
        OpenWindow();
        // The beeps are compared with the count before the click, so earlier ones do not matter.
        const int beeps = BeepCount();
        Click(window_->deleteButton());
        QCOMPARE(BeepCount(), beeps + 1);
        QVERIFY(messages_->asked().isEmpty());
        QVERIFY(std::filesystem::exists(league_->path() / "LEAGUE.REC"));
    }

    void continueWithoutAFileAsks_data()
    {
        QTest::addColumn<bool>("leave");
        QTest::newRow("stay") << false;
        QTest::newRow("leave") << true;
    }

    void continueWithoutAFileAsks()
    {
        QFETCH(bool, leave);
        OpenWindow();
        messages_->Answer(leave ? MessageAnswer::Yes : MessageAnswer::No);
        Click(window_->continueButton());
        QCOMPARE(messages_->texts(), QStringList{u"No File Selected. Exit Anyway?"_s});
        QCOMPARE(messages_->asked()[0].buttons, MessageButtons::YesNo);
        // Yes closes the window and No keeps it, but in neither case does a competition count as
        // loaded.
        QCOMPARE(window_->isVisible(), !leave);
        QVERIFY(!state_.competitionLoaded);
    }

    void continueWithoutACourseAsks()
    {
        // Replaces the folder made by init with one that has no courses. OpenWindow reads from
        // league_, so this has to come first.
        league_ = std::make_unique<LeagueFolder>();
        OpenWindow();
        TypeNewName(u"first"_s);
        Click(window_->continueButton());
        QCOMPARE(messages_->texts(), QStringList{u"No Course Setting. Exit Anyway?"_s});
        // The missing course is noticed before the typed name becomes a file.
        QVERIFY(!std::filesystem::exists(league_->path() / "FIRST.REC"));
    }

    void escapeKeepsThePreviousCompetition()
    {
        // Stands for a competition opened earlier; these four values are the ones Escape has to
        // leave in place.
        state_.compFileName = "LEAGUE.REC";
        state_.compCourseNo = 2;
        state_.playerCount = 2;
        state_.competitionLoaded = true;
        OpenWindow();
        ClickFile(u"OTHER.REC"_s);
        TypeNewName(u"NEW"_s);
        PressKey(window_.get(), Qt::Key_Tab);
        // Leaving the name box with a new name in it drops the file picked before, so only one of
        // the two can be meant.
        QCOMPARE(window_->selectedFilePanel()->text(), QString());
        PressKey(window_.get(), Qt::Key_Escape);
        QVERIFY(!window_->isVisible());
        // The click on OTHER.REC had already touched state_, so these values are right only if
        // Escape puts the earlier ones back.
        QCOMPARE(state_.compFileName, std::string("LEAGUE.REC"));
        QCOMPARE(state_.compCourseNo, 2);
        QCOMPARE(state_.playerCount, 2);
        QVERIFY(state_.competitionLoaded);
    }

    void escapeAfterDeletingTheOpenCompetitionLeavesNone()
    {
        state_.compFileName = "LEAGUE.REC";
        state_.compCourseNo = 2;
        state_.competitionLoaded = true;
        OpenWindow();
        ClickFile(u"LEAGUE.REC"_s);
        messages_->Answer(MessageAnswer::Yes);
        Click(window_->deleteButton());
        PressKey(window_.get(), Qt::Key_Escape);
        // The competition that Escape would return to has been deleted, so the state has to end
        // empty: no name, course 0 and nothing loaded.
        QCOMPARE(state_.compFileName, std::string());
        QCOMPARE(state_.compCourseNo, 0);
        QVERIFY(!state_.competitionLoaded);
    }

    void tipsDescribeTheControls()
    {
        OpenWindow();
        TipLine* tips = window_->tipLine();
        const auto pointAt = [](QWidget* widget) {
            // Moves the real pointer, since the tips follow where it rests. The text changes a
            // moment later, so every check below is repeated until it holds.
            QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
        };
        pointAt(window_->fileList());
        QTRY_COMPARE_WITH_TIMEOUT(tips->text(), u" Click on competition filename to select"_s, 2000);
        pointAt(window_->deleteButton());
        QTRY_COMPARE(tips->text(), u" Deletes file. Use with caution!"_s);
        pointAt(window_->newNameBox());
        QTRY_COMPARE(tips->text(), u" Enter a new filename. Maximum 8 letters. Extension not required  "_s);
        pointAt(window_->courseList());
        QTRY_COMPARE(tips->text(), u" Attach a course setting to the selected file"_s);
        pointAt(window_->selectedFilePanel());
        QTRY_COMPARE(tips->text(), u" Displays selected filename"_s);
        pointAt(window_->continueButton());
        // The Continue button has no tip, which shows that the line is emptied and does not keep
        // the last text.
        QTRY_COMPARE(tips->text(), QString());
    }

    void aLargerFontGrowsTheArrangement()
    {
        // Made before the window opens, so the window is laid out with the larger font; it stays
        // in force until the test ends.
        LargerFont larger(1.6);
        OpenWindow();
        ClickFile(u"LEAGUE.REC"_s);
        QCOMPARE(ClippedControls(window_.get()), QStringList());
    }

    void noTipsWhenTheyAreSwitchedOff()
    {
        // Has to come before OpenWindow, which copies the settings into state_.
        league_->ChangeSettings([](SettingsRecord& s) { s.showTips = "N"; });
        OpenWindow();
        QVERIFY(!window_->tipLine()->running());
        QCursor::setPos(window_->fileList()->mapToGlobal(QPoint(10, 10)));
        // A text that must not appear cannot be waited for, so the test lets a fixed time pass
        // before it looks.
        QTest::qWait(1200);
        QCOMPARE(window_->tipLine()->text(), QString());
    }

    void looksFinished()
    {
        // The demo league replaces the plain files of init, so the picture shows a league with
        // real content.
        league_ = std::make_unique<LeagueFolder>();
        league_->CopyDemoLeague();
        (void)EnsureFileExists(league_->path() / "SPRING.REC");
        OpenWindow();
        ClickFile(u"THURSDAY.REC"_s);
        QCOMPARE(ClippedControls(window_.get()), QStringList());
        // Rests the pointer on the list so that the picture includes a tip; the next line waits
        // for it.
        QCursor::setPos(window_->fileList()->mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY_WITH_TIMEOUT(!window_->tipLine()->text().isEmpty(), 2000);
        SaveScreenshot(window_.get(), u"competition_file_window"_s);
    }
};

QTEST_MAIN(CompetitionFileWindowTest)
#include "competition_file_window_test.moc"
