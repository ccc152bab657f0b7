// "Backup Files" / "Restore Files": saving the three files to a folder or a removable disk, restoring
// them, the questions on the way, and the program working on the restored files afterwards.

#include "gui/data/backup_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "gui/app/main_window.h"
#include "gui/common/folder_dialog.h"
#include "gui/common/message_box.h"
#include "gui_fixture.h"
#include "write_hook.h"

using namespace Qt::StringLiterals;
using namespace quorvel;
using namespace quorvel::gui;
using namespace quorvel::test;

namespace fs = std::filesystem;

namespace {

// The expected messages below spell this name out, so a change here has to be made in Saved and
// Restored too.
const std::string kLeague = "LEAGUE.REC";
// A restore asks these two questions, in this order, before it copies a file.
const QString kOverprint = u"This will overprint your current files!"_s;
const QString kAreYouSure = u"Are You Sure?"_s;

}  // namespace

// Each test works on a league built anew by init, with a second temporary folder for all that lies
// outside it: backup targets, mount table and disks. Folder dialogs and message boxes are answered
// from scripts, so no test waits for a user. league_, messages_, state_ and window_ come from the
// fixture base.
class BackupWindowTest : public QObject, private WindowFixture<BackupWindow> {
    Q_OBJECT

private:
    std::unique_ptr<TempFolder> place_;
    // Answers the folder dialogs. When no answer is queued, a dialog counts as cancelled, which
    // some tests rely on.
    std::unique_ptr<ScriptedFolders> folders_;

    // Opens the window as the program would, with the mode already in the shared state when the
    // window is built. A window left from an earlier call is replaced.
    BackupWindow* OpenWindow(BackupMode mode)
    {
        state_.backupMode = mode;
        window_ = std::make_unique<BackupWindow>(league_->folder(), state_);
        // Points the search for disks at the test's own mount table and media folders, so that
        // disks plugged into the machine play no part.
        window_->SetMediaPlaces(
            {place_->path() / "mounts", {place_->path() / "run", place_->path() / "media"}});
        ShowActive(window_.get());
        return window_.get();
    }

    void ChooseOtherFolder(const fs::path& folder)
    {
        // The answer is queued before the click, because the click itself brings up the dialog.
        folders_->Answer(QString::fromStdString(folder.string()));
        ClickMark(window_->otherOption());
    }

    // The answers are for the questions the click brings up, in order. The closing "Copied"
    // message needs none, so a plain save passes an empty list.
    void Continue(std::initializer_list<MessageAnswer> answers = {})
    {
        ClickAnswering(window_->continueButton(), *messages_, answers);
    }

    // What a copy that worked says: the three files, in the order copied, and the folder they went to.
    static QString CopiedTo(const fs::path& folder, const QString& files)
    {
        return u"Copied "_s + files + u" to "_s + QString::fromStdString(folder.string());
    }
    // Saving copies the competition last and writes the other two names in lower case; the message
    // shows both the order and the spelling.
    static QString Saved(const fs::path& folder)
    {
        return CopiedTo(folder, u"courses.qvl, settings.qvl and LEAGUE.REC"_s);
    }
    // Restoring goes the other way round, competition first, and the files get back the capitals
    // they have in the league folder.
    QString Restored() const
    {
        return CopiedTo(league_->path(), u"LEAGUE.REC, Courses.qvl and Settings.qvl"_s);
    }

    fs::path Local(std::string_view name) const { return league_->path() / name; }

    // Disks plugged in: folders in the media folder, listed in the mount table.
    void MountDisks(std::initializer_list<const char*> names)
    {
        // Each line has the fields of a Linux mount table, parted by blanks: device, mount folder,
        // file system, options and two numbers. A disk name must therefore hold no blank. The
        // table is written whole, so a second call would replace the first list.
        std::string table;
        for (const char* name : names) {
            fs::create_directories(place_->path() / "media" / name);
            table += "/dev/sdb1 " + (place_->path() / "media" / name).string() + " vfat rw 0 0\n";
        }
        WriteBytes(place_->path() / "mounts", Bytes(table.begin(), table.end()));
    }

    // Saves the league as it stands into `folder`.
    void SaveTo(const fs::path& folder)
    {
        // Drops the messages and the window at the end, so the test that goes on counts only the
        // messages of its own steps.
        OpenWindow(BackupMode::Save);
        ChooseOtherFolder(folder);
        Continue();
        QCOMPARE(messages_->texts(), QStringList{Saved(folder)});
        messages_->Clear();
        window_.reset();
    }

    // The league after the backup: a third player and tips switched off.
    void ChangeLeague()
    {
        // Changes each of the three files, so a restore that left one out would show: 3 players
        // instead of 2, tips "N" instead of "Y", 2 courses instead of 1. Only the files change; a
        // test that needs state_ to agree sets it itself.
        league_->AddPlayer(kLeague, "CY CUT", 2, 12);
        league_->ChangeSettings([](SettingsRecord& s) { s.showTips = "N"; });
        league_->AddCourse("PINE LAKE");
    }

private slots:
    void init()
    {
        // Comes first, as the lines below add to the league folder it sets up.
        StartFixture();
        league_->AddCourse("OAK HILLS");
        league_->AddPlayer(kLeague, "ANN PAR", 1, 5);
        league_->AddPlayer(kLeague, "BOB BOGEY", 1, 20);
        place_ = std::make_unique<TempFolder>();
        // Starts out empty, which the tests that expect no copy at all depend on.
        fs::create_directories(place_->path() / "backup");
        // No main window opens the league here, so the shared state is filled by hand and must
        // match the files written above: two players, one course.
        state_.settingsRec = ReadSettings(league_->folder()).value();
        state_.compFileName = kLeague;
        state_.compCourseNo = 1;
        state_.playerCount = 2;
        state_.courseCount = 1;
        state_.competitionLoaded = true;
        folders_ = std::make_unique<ScriptedFolders>();
    }

    void cleanup()
    {
        // Goes first, while the league folder and the scripted dialogs it works with still exist.
        window_.reset();
        folders_.reset();
        EndFixture();
        place_.reset();
    }

    void theCaptionFollowsTheMode_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::addColumn<QString>("caption");
        QTest::newRow("save") << false << u"Backup Files"_s;
        QTest::newRow("restore") << true << u"Restore Files"_s;
    }

    void theCaptionFollowsTheMode()
    {
        QFETCH(bool, restore);
        QFETCH(QString, caption);
        OpenWindow(restore ? BackupMode::Restore : BackupMode::Save);
        QCOMPARE(window_->windowTitle(), caption);
        // Drive A is marked from the start in both modes, and the hint stays hidden until "other"
        // is chosen.
        QVERIFY(window_->driveAOption()->isChecked());
        QVERIFY(!window_->hintLabel()->isVisible());
    }

    void otherAsksForAFolderAndShowsTheHint()
    {
        OpenWindow(BackupMode::Save);
        ChooseOtherFolder(place_->path() / "backup");
        QVERIFY(window_->otherOption()->isChecked());
        QCOMPARE(folders_->asked().size(), 1);
        QCOMPARE(window_->pathBox()->text(), QString::fromStdString((place_->path() / "backup").string()));
        QVERIFY(window_->hintLabel()->isVisible());
        QCOMPARE(window_->hintLabel()->text(), u"Enter as [d:]\\dir\\dir\\"_s);
        // With the keyboard already in the box, a path can be typed or corrected at once.
        QCOMPARE(Focused(window_.get()), window_->pathBox());
        ClickMark(window_->driveBOption());
        QVERIFY(!window_->hintLabel()->isVisible());
        // A cancelled folder dialog keeps what the box held.
        ClickMark(window_->otherOption());
        // No second answer was queued, so this dialog was cancelled.
        QCOMPARE(window_->pathBox()->text(), QString::fromStdString((place_->path() / "backup").string()));
    }

    void savingCopiesTheThreeFiles()
    {
        const fs::path backup = place_->path() / "backup";
        SaveTo(backup);
        // The names differ in their capitals on the two sides, which matters on a file system that
        // tells them apart.
        QCOMPARE(ReadBytes(backup / "courses.qvl"), ReadBytes(Local("Courses.qvl")));
        QCOMPARE(ReadBytes(backup / "settings.qvl"), ReadBytes(Local("Settings.qvl")));
        QCOMPARE(ReadBytes(backup / kLeague), ReadBytes(Local(kLeague)));
        // Saving only reads the league, so the shared state must come through unchanged.
        QCOMPARE(state_.playerCount, 2);
        QCOMPARE(state_.compFileName, kLeague);
    }

    // A league named with an accented letter, its name held in UTF-8 or in the Windows-1252 bytes of
    // a file copied from a Windows disk: copied under its own name, and named as it reads.
    void anAccentedCompetitionIsSavedUnderItsOwnName_data()
    {
        // The name travels as bytes, since the second row is not valid UTF-8 and would not survive
        // as a QString. É is C3 89 in UTF-8 and C9 in Windows-1252. Each \x escape ends at the T
        // or the dot because neither is a hex digit; a letter from A to F there would be read as
        // part of the number.
        QTest::addColumn<QByteArray>("onDisk");
        QTest::newRow("UTF-8") << QByteArray("\xC3\x89T\xC3\x89.REC");
        QTest::newRow("Windows-1252") << QByteArray("\xC9T\xC9.REC");
    }

    void anAccentedCompetitionIsSavedUnderItsOwnName()
    {
        QFETCH(QByteArray, onDisk);
        const std::string name = onDisk.toStdString();
        league_->AddPlayer(name, "CY CUT", 1, 10);
        state_.compFileName = name;
        const fs::path backup = place_->path() / "backup";
        OpenWindow(BackupMode::Save);
        ChooseOtherFolder(backup);
        Continue();
        // Both rows expect the same text: the message shows the name as it reads, whichever bytes
        // hold it.
        QCOMPARE(messages_->texts(),
                 QStringList{CopiedTo(backup, u"courses.qvl, settings.qvl and ÉTÉ.REC"_s)});
        // The copy is looked up by the original bytes, so a name converted on the way would not be
        // found.
        QCOMPARE(ReadBytes(backup / name), ReadBytes(Local(name)));
    }

    void aTypedPathKeepsItsCaseAndNeedsNoTrailingSeparator()
    {
        // Capitals and a blank in the name show that the typed path is taken as it stands.
        const fs::path backup = place_->path() / "Backup Club";
        fs::create_directories(backup);
        OpenWindow(BackupMode::Save);
        ClickMark(window_->otherOption());  // the folder dialog is cancelled: the path is typed
        // The text lands in the path box without a click on it, because choosing "other" put the
        // keyboard there.
        TypeKeys(window_.get(), QString::fromStdString(backup.string()));
        QCOMPARE(window_->pathBox()->text(), QString::fromStdString(backup.string()));
        Continue();
        QCOMPARE(messages_->texts(), QStringList{Saved(backup)});
        QCOMPARE(ReadBytes(backup / kLeague), ReadBytes(Local(kLeague)));
    }

    void theDrivesAreTheRemovableDisks_data()
    {
        QTest::addColumn<bool>("driveB");
        QTest::addColumn<QString>("disk");
        QTest::newRow("A") << false << u"STICK1"_s;
        QTest::newRow("B") << true << u"STICK2"_s;
    }

    void theDrivesAreTheRemovableDisks()
    {
        QFETCH(bool, driveB);
        QFETCH(QString, disk);
        // STICK2 is listed first on purpose: drive A must still be STICK1, so the order of the
        // table does not decide.
        MountDisks({"STICK2", "STICK1"});
        OpenWindow(BackupMode::Save);
        // Row A needs no click, as drive A is marked when the window opens.
        if (driveB) {
            ClickMark(window_->driveBOption());
        }
        const fs::path copy = place_->path() / "media" / disk.toStdString();
        Continue();
        QCOMPARE(messages_->texts(), QStringList{Saved(copy)});
        QCOMPARE(ReadBytes(copy / kLeague), ReadBytes(Local(kLeague)));
        QVERIFY(fs::exists(copy / "settings.qvl"));
        QVERIFY(fs::exists(copy / "courses.qvl"));
    }

    void noDiskAsksWhetherToGoOn_data()
    {
        QTest::addColumn<bool>("goOn");
        QTest::newRow("cancel") << false;
        QTest::newRow("ok") << true;
    }

    void noDiskAsksWhetherToGoOn()
    {
        QFETCH(bool, goOn);
        OpenWindow(BackupMode::Save);
        const MessageAnswer answer = goOn ? MessageAnswer::Ok : MessageAnswer::Cancel;
        // Both rows queue three answers. Ok uses them all, one for each file, while Cancel uses
        // the first and leaves the rest.
        Continue({answer, answer, answer});
        // Going on skips each file in turn; Cancel ends at the first.
        QCOMPARE(messages_->asked().size(), goOn ? 3 : 1);
        // It says where it looked: the account's mount folders, here the test's stand-ins.
        const QString where = QString::fromStdString((place_->path() / "run").string() + " or " +
                                                     (place_->path() / "media").string());
        for (const auto& asked : messages_->asked()) {
            QCOMPARE(asked.text,
                     u"Disk Not Ready! No removable disk is mounted in "_s + where + u". Continue?"_s);
            QCOMPARE(asked.buttons, MessageButtons::OkCancel);
            QCOMPARE(asked.icon, MessageIcon::Exclamation);
        }
        // Neither answer closes the window, so the user can plug in a disk and try again.
        QVERIFY(window_->isVisible());
        QCOMPARE(state_.playerCount, 2);
    }

    void aFolderThatCannotBeWrittenSaysSo_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("message");
        // FOLDER is a placeholder: the real path is known only once the test has made its disk,
        // and is put in before the comparison.
        const QString readOnly =
            u"The folder FOLDER cannot be written: it is read-only, or your account may not write in it"_s;
        // Two different errors lead to one message, which names both causes.
        QTest::newRow("read-only disk") << EROFS << readOnly;
        QTest::newRow("no permission") << EACCES << readOnly;
        QTest::newRow("in use") << EBUSY << u"File Networked. Exit Other Program!"_s;
        QTest::newRow("full") << ENOSPC << u"The disk of FOLDER is full"_s;
        QTest::newRow("disk fault") << EIO
                                    << u"The disk of FOLDER failed to write; check the disk and try again"_s;
    }

    void aFolderThatCannotBeWrittenSaysSo()
    {
        QFETCH(int, error);
        QFETCH(QString, message);
        MountDisks({"STICK"});
        const fs::path stick = place_->path() / "media" / "STICK";
        OpenWindow(BackupMode::Save);
        // Hits the first file to be copied, at the step that creates its temporary file, so
        // nothing may be on the disk afterwards. The object needs a name: an unnamed one would be
        // gone at the end of its own statement, before the copy starts.
        const WriteHookFault fault(WriteStep::CreateTemp, WriteHookFault::Action::Fail, "courses.qvl", 1,
                                   error);
        Continue();
        QCOMPARE(messages_->texts(),
                 QStringList{QString(message).replace(u"FOLDER"_s, QString::fromStdString(stick.string()))});
        QCOMPARE(messages_->asked()[0].icon, MessageIcon::Exclamation);
        QVERIFY(fs::is_empty(stick));
        QVERIFY(window_->isVisible());
    }

    void restoringBringsBackTheSavedFiles()
    {
        const fs::path backup = place_->path() / "backup";
        SaveTo(backup);
        // Taken after the backup and before the change, so these are the bytes the restore must
        // bring back.
        const auto savedLeague = ReadBytes(Local(kLeague));
        const auto savedSettings = ReadBytes(Local("Settings.qvl"));
        const auto savedCourses = ReadBytes(Local("Courses.qvl"));
        ChangeLeague();
        // Puts the shared state in line with the changed files. The 2 players, 1 course and tips
        // "Y" expected at the end can then only come from the restored files.
        state_.playerCount = 3;
        state_.courseCount = 2;
        state_.settingsRec.showTips = "N";

        OpenWindow(BackupMode::Restore);
        ChooseOtherFolder(backup);
        // Two answers for three messages: the third only reports the copy.
        Continue({MessageAnswer::Ok, MessageAnswer::Ok});
        QCOMPARE(messages_->texts(), (QStringList{kOverprint, kAreYouSure, Restored()}));
        QCOMPARE(messages_->asked()[0].title, u"Warning!"_s);
        QCOMPARE(messages_->asked()[1].title, u"Attention"_s);
        for (const auto& asked : messages_->asked().first(2)) {  // the two questions before the copy
            QCOMPARE(asked.icon, MessageIcon::Critical);
            QCOMPARE(asked.buttons, MessageButtons::OkCancel);
        }
        QCOMPARE(ReadBytes(Local(kLeague)), savedLeague);
        QCOMPARE(ReadBytes(Local("Settings.qvl")), savedSettings);
        QCOMPARE(ReadBytes(Local("Courses.qvl")), savedCourses);
        // The program now works on what was restored.
        QCOMPARE(state_.playerCount, 2);
        QCOMPARE(state_.courseCount, 1);
        QCOMPARE(state_.settingsRec.showTips, std::string("Y"));
        QCOMPARE(state_.compCourseNo, 1);
        // This test does not set the course record itself, so its name shows that course 1 was
        // read along with the competition.
        QCOMPARE(state_.courseRec.courseName, std::string("OAK HILLS"));
        QVERIFY(window_->isVisible());
    }

    void restoreCancelledCopiesNothing_data()
    {
        QTest::addColumn<int>("okBeforeCancel");
        QTest::newRow("first question") << 0;
        QTest::newRow("second question") << 1;
    }

    void restoreCancelledCopiesNothing()
    {
        QFETCH(int, okBeforeCancel);
        const fs::path backup = place_->path() / "backup";
        SaveTo(backup);
        ChangeLeague();
        const auto changed = ReadBytes(Local(kLeague));
        OpenWindow(BackupMode::Restore);
        ChooseOtherFolder(backup);
        // Queues the Ok answers that come before the Cancel. With 1, the first question gets Ok
        // and the second Cancel, so two are asked.
        for (int i = 0; i < okBeforeCancel; ++i) {
            messages_->Answer(MessageAnswer::Ok);
        }
        Continue({MessageAnswer::Cancel});
        QCOMPARE(messages_->asked().size(), okBeforeCancel + 1);
        QCOMPARE(ReadBytes(Local(kLeague)), changed);
        // The files are open again as they are.
        QCOMPARE(state_.playerCount, 3);
        // init set 2 players and 1 course, and ChangeLeague touched only the files, so 3 and 2
        // show that they were read again although nothing was copied.
        QCOMPARE(state_.courseCount, 2);
    }

    void restoreFromAFolderWithoutTheFilesChangesNothing()
    {
        ChangeLeague();
        const auto changed = ReadBytes(Local(kLeague));
        OpenWindow(BackupMode::Restore);
        ChooseOtherFolder(place_->path() / "backup");
        // Both questions come before the missing files are noticed, so both need an Ok; the third
        // message is the refusal.
        Continue({MessageAnswer::Ok, MessageAnswer::Ok});
        QCOMPARE(messages_->asked().size(), 3);
        QCOMPARE(messages_->asked()[2].icon, MessageIcon::Exclamation);
        QVERIFY(messages_->asked()[2].text.endsWith(u"Nothing was restored."_s));
        // The league must stay whole: a restore that cannot find its files may not replace some of
        // them and then stop.
        QCOMPARE(ReadBytes(Local(kLeague)), changed);
        QCOMPARE(state_.playerCount, 3);
    }

    void withoutACompetitionTheWindowCloses()
    {
        // An empty name stands for no competition chosen.
        state_.compFileName.clear();
        OpenWindow(BackupMode::Save);
        ChooseOtherFolder(place_->path() / "backup");
        Continue();
        QCOMPARE(messages_->texts(), QStringList{u"No Competition File"_s});
        QCOMPARE(messages_->asked()[0].icon, MessageIcon::Exclamation);
        QVERIFY(!window_->isVisible());
        // The check comes before the first copy, so not even the course and settings files may
        // have been written.
        QVERIFY(fs::is_empty(place_->path() / "backup"));
    }

    void escapeAndExitForgetTheMode_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("escape") << true;
        QTest::newRow("exit") << false;
    }

    void escapeAndExitForgetTheMode()
    {
        QFETCH(bool, escape);
        OpenWindow(BackupMode::Restore);
        EscapeOrExit(window_.get(), window_->exitButton(), escape);
        QVERIFY(!window_->isVisible());
        // The mode is optional in the shared state, and leaving the window must empty it, not just
        // hide the window.
        QVERIFY(!state_.backupMode.has_value());
        QVERIFY(messages_->asked().isEmpty());
    }

    void theMainWindowShowsTheRestoredCompetition()
    {
        const fs::path backup = place_->path() / "backup";
        SaveTo(backup);
        ChangeLeague();
        // The window is made with new and deleted at the end. QPointer turns null if it is
        // destroyed earlier, and deleting null does nothing.
        QPointer<MainWindow> main = new MainWindow(league_->folder(), league_->Lock(), league_->Opened());
        main->state().compFileName = kLeague;
        main->state().compCourseNo = 1;
        main->state().competitionLoaded = true;
        main->Open();
        // Proves that the changed league was on show, so the 2 players at the end are a real
        // change.
        QCOMPARE(main->playerList()->count(), 3);
        QCOMPARE(main->state().settingsRec.showTips, std::string("N"));
        // All answers are queued before the action is triggered, since the restore runs inside
        // that call.
        messages_->Answer(MessageAnswer::Ok);
        messages_->Answer(MessageAnswer::Ok);
        folders_->Answer(QString::fromStdString(backup.string()));
        // Has to be set up before trigger(), which does not return until the modal window has
        // closed. This window is made by the main window and not by OpenWindow, so it lacks the
        // test's media folders; choosing "other" keeps the drives out of it.
        WhenModalOpens<BackupWindow>(this, [](BackupWindow* window) {
            QCOMPARE(window->windowTitle(), u"Restore Files"_s);
            ClickMark(window->otherOption());
            Click(window->continueButton());
            // A finished restore leaves the window open, so it must be closed here for trigger()
            // to return.
            Click(window->exitButton());
        });
        main->findChild<QAction*>(u"restoreFilesAction"_s)->trigger();
        QCOMPARE(messages_->texts(), (QStringList{kOverprint, kAreYouSure, Restored()}));
        // The list was filled with three players before, so the main window must have loaded it
        // again after the restore.
        QCOMPARE(main->playerList()->count(), 2);
        QCOMPARE(main->state().playerCount, 2);
        QCOMPARE(main->state().courseCount, 1);
        QCOMPARE(main->state().settingsRec.showTips, std::string("Y"));
        QVERIFY(!main->state().backupMode.has_value());
        delete main;
    }

    void looksFinished()
    {
        for (BackupMode mode : {BackupMode::Save, BackupMode::Restore}) {
            // Lives for one turn of the loop only, so the larger font is gone again before the
            // window is opened for the screenshot.
            LargerFont larger(1.6);
            OpenWindow(mode);
            // Choosing "other" brings up the hint and fills the path box, so these are checked for
            // clipping too.
            ChooseOtherFolder(place_->path() / "backup");
            QCOMPARE(ClippedControls(window_.get()), QStringList());
        }
        OpenWindow(BackupMode::Save);
        ChooseOtherFolder(place_->path() / "backup");
        QCOMPARE(ClippedControls(window_.get()), QStringList());
        SaveScreenshot(window_.get(), u"backup_window"_s);
    }
};

QTEST_MAIN(BackupWindowTest)
#include "backup_window_test.moc"
