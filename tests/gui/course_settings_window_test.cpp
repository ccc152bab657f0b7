// "Ratings, Pars & Handicap Holes": adding, editing and deleting course settings as they are typed.

#include "gui/setup/course_settings_window.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "gui/app/main_window.h"
#include "gui/common/beep.h"
#include "gui/common/message_box.h"
#include "gui/common/tip_line.h"
#include "gui_fixture.h"

using namespace Qt::StringLiterals;
using namespace quorvel;
using namespace quorvel::gui;
using namespace quorvel::test;

// Fills in the course form box by box as a user would and checks the boxes, the messages and the
// course file behind them. The fixture starts with no settings, so each test adds its own courses
// before OpenWindow. Most steps go through the keyboard because the form acts on the focus: a
// finished entry moves on by itself, leaving a rating box fills the totals, and leaving the name
// box starts a new setting. Saved results are read through Courses(), which opens the file again,
// so a value that is only on screen does not pass.
class CourseSettingsWindowTest : public QObject, private WindowFixture<CourseSettingsWindow> {
    Q_OBJECT

private:
    CourseSettingsWindow* OpenWindow()
    {
        // As start-up leaves them: the settings of the file, with room for 300 settings.
        state_.settingsRec = league_->Opened().settings;
        return ShowWindow();
    }

    // Picks the list line of setting `number` with the keyboard, as a user would.
    void PickSetting(int number)
    {
        QComboBox* list = window_->settingList();
        list->setFocus();
        // The number is the place of the setting in the file, not its row, because the list is in
        // alphabetical order. It is found through the data of each line.
        const int target = list->findData(number);
        QVERIFY(target >= 0);
        // With no line selected there is no row for the arrow keys to start from, so Home takes
        // the first one.
        if (list->currentIndex() < 0) {
            QTest::keyClick(list, Qt::Key_Home);
        }
        PickWithKeys(list, target);
    }

    // The records come in file order, so index 0 is setting 1, whatever row the list gives it.
    LargeVector<CourseRecord> Courses() const
    {
        return OpenCourseFile(league_->folder()).ReadAll().value().records;
    }

    QStringList ListNames() const
    {
        QStringList names;
        for (int i = 0; i < window_->settingList()->count(); ++i) {
            // A line starts with the name in a column 25 characters wide, followed by blanks and
            // the setting number. The cut drops the number and the trim drops the padding.
            names << window_->settingList()->itemText(i).left(25).trimmed();
        }
        return names;
    }

    bool BoxesEmpty() const
    {
        // Covers the pars, rankings, ratings, slopes and the total par. The name box is not
        // included, so tests that care about it check it themselves.
        for (int hole = 1; hole <= 18; ++hole) {
            if (!window_->parBox(hole)->text().isEmpty() || !window_->rankBox(hole)->text().isEmpty()) {
                return false;
            }
        }
        // The three places are front nine, back nine and total.
        for (int nine = 0; nine < 3; ++nine) {
            if (!window_->ratingBox(nine)->text().isEmpty() || !window_->slopeBox(nine)->text().isEmpty()) {
                return false;
            }
        }
        return window_->totalParBox()->text().isEmpty();
    }

private slots:
    // No course is added here, because some tests start from an empty file or need a certain
    // number of settings.
    void init() { StartFixture(); }

    void cleanup() { EndFixture(); }

    void opensOnTheFirstSettingInAlphabeticalOrder()
    {
        // PINE LAKE is added first and so is setting 1, although the list puts it second.
        league_->AddCourse("PINE LAKE");
        league_->AddCourse("OAK HILLS");
        OpenWindow();
        QCOMPARE(window_->windowTitle(), u"Ratings, Pars & Handicap Holes"_s);
        QCOMPARE(ListNames(), (QStringList{u"OAK HILLS"_s, u"PINE LAKE"_s}));
        // OAK HILLS has 9 letters: 16 blanks fill the name column to 25, 20 more follow, and then
        // comes the number, 2.
        QCOMPARE(window_->settingList()->itemText(0), u"OAK HILLS"_s + QString(16 + 20, u' ') + u" 2"_s);
        QCOMPARE(window_->settingList()->currentIndex(), 0);
        QCOMPARE(window_->parBox(1)->text(), u" 4"_s);
        QCOMPARE(window_->rankBox(18)->text(), u" 18"_s);
        QCOMPARE(window_->ratingBox(kTotal)->text(), u" 71"_s);
        QCOMPARE(window_->slopeBox(kFrontNine)->text(), u" 113"_s);
        QCOMPARE(window_->totalParBox()->text(), QString());  // not filled on loading
        QCOMPARE(Focused(window_.get()), window_->parBox(1));
    }

    void aNewSettingIsAddedAsItIsTyped()
    {
        OpenWindow();
        QVERIFY(BoxesEmpty());
        window_->nameBox()->setFocus();
        // The two blanks in front stay in the box while typing but are gone from the saved name,
        // which is RIVER BEND.
        TypeKeys(window_.get(), u"  river bend"_s);
        QCOMPARE(window_->nameBox()->text(), u"  RIVER BEND"_s);
        PressKey(window_.get(), Qt::Key_Tab);
        QVERIFY(messages_->asked().isEmpty());  // nothing entered yet, nothing to clear
        QCOMPARE(Focused(window_.get()), window_->parBox(1));
        // Pars of 3 to 5 move on by themselves, through hole 18 to the first ranking.
        TypeKeys(window_.get(), u"453444435"_s + u"443544354"_s);
        QCOMPARE(Focused(window_.get()), window_->rankBox(1));
        QCOMPARE(window_->totalParBox()->text(), u" 72"_s);
        // A ranking of 1 waits for Tab; 10 to 18 move on after their second digit.
        TypeKeys(window_.get(), u"1"_s);
        QCOMPARE(Focused(window_.get()), window_->rankBox(1));
        PressKey(window_.get(), Qt::Key_Tab);
        // 2 to 9 cannot begin a longer ranking, so each moves on at once: eight digits lead from
        // hole 2 to hole 10.
        TypeKeys(window_.get(), u"23456789"_s);
        QCOMPARE(Focused(window_.get()), window_->rankBox(10));
        TypeKeys(window_.get(), u"101112131415161718"_s);
        QCOMPARE(Focused(window_.get()), window_->ratingBox(kFrontNine));
        TypeKeys(window_.get(), u"35.2"_s);
        PressKey(window_.get(), Qt::Key_Tab);
        TypeKeys(window_.get(), u"120"_s);
        PressKey(window_.get(), Qt::Key_Tab);
        TypeKeys(window_.get(), u"36.1"_s);
        PressKey(window_.get(), Qt::Key_Tab);
        TypeKeys(window_.get(), u"125"_s);
        PressKey(window_.get(), Qt::Key_Tab);
        // The totals fill themselves from the nines: 35.2 + 36.1 = 71.3 for the rating, and (120 +
        // 125) / 2 = 122.5, rounded up to 123, for the slope.
        QCOMPARE(window_->ratingBox(kTotal)->text(), u"71.3"_s);
        QCOMPARE(window_->slopeBox(kTotal)->text(), u" 123"_s);
        // Tab goes from the back nine slope straight to Save, past the two totals just filled.
        QCOMPARE(Focused(window_.get()), window_->saveButton());
        PressKey(window_.get(), Qt::Key_Space);

        const auto courses = Courses();
        QCOMPARE(courses.size(), 1u);
        QCOMPARE(courses[0].courseName, std::string("RIVER BEND"));
        QCOMPARE(courses[0].par, (HoleArray{4, 5, 3, 4, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 3, 5, 4}));
        QCOMPARE(courses[0].totalPar, 72);
        QCOMPARE(courses[0].hcpRank, RanksOverEighteen());
        // The arrays are compared without any tolerance, so each rating has to come back from the
        // file as exactly this float.
        QCOMPARE(courses[0].rating, (std::array<float, 3>{35.2F, 36.1F, 71.3F}));
        QCOMPARE(courses[0].slope, (std::array<std::int16_t, 3>{120, 125, 123}));
        QCOMPARE(ListNames(), QStringList{u"RIVER BEND"_s});
        QCOMPARE(window_->nameBox()->text(), QString());
        QVERIFY(BoxesEmpty());
        QCOMPARE(state_.courseCount, 1);
        QVERIFY(messages_->asked().isEmpty());
    }

    void totalsFollowTheFrontAndBackNines_data()
    {
        QTest::addColumn<QString>("frontRating");
        QTest::addColumn<QString>("frontSlope");
        QTest::addColumn<QString>("backRating");
        QTest::addColumn<QString>("backSlope");
        QTest::addColumn<QString>("totalRating");
        QTest::addColumn<QString>("totalSlope");
        // A back slope of 0 counts as not given, so the total stays 121 and does not become the
        // average of 121 and 0.
        QTest::newRow("both nines") << u"35.2"_s << u"121"_s << u"36.1"_s << u"0"_s << u"71.3"_s << u" 121"_s;
        // (120 + 125) / 2 = 122.5 goes up to 123, and the whole ratings 35 and 36 give a total
        // shown with one decimal, 71.0.
        QTest::newRow("half goes up") << u"35"_s << u"120"_s << u"36"_s << u"125"_s << u"71.0"_s << u" 123"_s;
        // With only the front nine filled in, its rating and slope are the totals.
        QTest::newRow("nine holes") << u"35.2"_s << u"121"_s << QString() << QString() << u"35.2"_s
                                    << u" 121"_s;
    }

    void totalsFollowTheFrontAndBackNines()
    {
        QFETCH(QString, frontRating);
        QFETCH(QString, frontSlope);
        QFETCH(QString, backRating);
        QFETCH(QString, backSlope);
        QFETCH(QString, totalRating);
        QFETCH(QString, totalSlope);
        OpenWindow();
        window_->nameBox()->setFocus();
        TypeKeys(window_.get(), u"nine"_s);
        TypeOver(window_->ratingBox(kFrontNine), frontRating);
        TypeOver(window_->slopeBox(kFrontNine), frontSlope);
        TypeOver(window_->ratingBox(kBackNine), backRating);
        TypeOver(window_->slopeBox(kBackNine), backSlope);
        // The last box typed in still has the focus; leaving it lets the totals take it into
        // account.
        PressKey(window_.get(), Qt::Key_Tab);
        QCOMPARE(window_->ratingBox(kTotal)->text(), totalRating);
        QCOMPARE(window_->slopeBox(kTotal)->text(), totalSlope);
        Click(window_->saveButton());
        // The expected value is read from the text on screen, so the file has to hold the same
        // total the user saw.
        QCOMPARE(Courses().at(0).rating[kTotal], totalRating.toFloat());
        QCOMPARE(Courses().at(0).slope[kTotal], totalSlope.trimmed().toShort());
    }

    void anEditedSettingKeepsItsNameAndNumber()
    {
        league_->AddCourse("PINE LAKE");
        league_->AddCourse("OAK HILLS");
        OpenWindow();
        // Setting 1 is on the second line, so a mix-up of row and number would edit OAK HILLS
        // instead.
        PickSetting(1);
        QCOMPARE(window_->settingList()->currentText().left(9), u"PINE LAKE"_s);
        // Typing along the row replaces the pars shown.
        QCOMPARE(Focused(window_.get()), window_->parBox(1));
        TypeKeys(window_.get(), u"453"_s);
        QCOMPARE(window_->parBox(2)->text(), u"5"_s);
        QCOMPARE(Focused(window_.get()), window_->parBox(4));
        Click(window_->saveButton());
        auto courses = Courses();
        QCOMPARE(courses[0].courseName, std::string("PINE LAKE"));
        QCOMPARE(courses[0].par[1], 5);
        QCOMPARE(courses[0].par[2], 3);
        // The new pars 4, 5 and 3 add up to 12, the same as the three 4s they replace, so the
        // total is still 72.
        QCOMPARE(courses[0].totalPar, 72);
        // The other setting is read as well, to show that the save went to the right record.
        QCOMPARE(courses[1].par[2], 4);
        QVERIFY(BoxesEmpty());

        // The emptied form is not written over the setting by a second Save.
        const auto before = ReadBytes(league_->path() / "Courses.qvl");
        // Comparing the whole file byte for byte would show a write to any record, not only to the
        // one edited.
        Click(window_->saveButton());
        QCOMPARE(ReadBytes(league_->path() / "Courses.qvl"), before);
        QVERIFY(messages_->asked().isEmpty());
    }

    void saveByItsAccessKeyTakesTheBoxStillBeingTyped()
    {
        league_->AddCourse("OAK HILLS");
        OpenWindow();
        TypeOver(window_->rankBox(5), u"1"_s);  // a ranking of 1 waits in its box
        // An access key presses the button without moving the focus, so the ranking has not been
        // left when the save starts and has to be taken from its box.
        QTest::keyClick(Focused(window_.get()), Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(BoxesEmpty());  // the button presses itself a moment later
        // Index 4 is hole 5, as the record counts holes from 0 and the boxes from 1.
        QCOMPARE(Courses()[0].hcpRank[4], 1);
    }

    void leavingTheNameBoxOffersToClearTheEntries_data()
    {
        QTest::addColumn<bool>("clear");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }

    void leavingTheNameBoxOffersToClearTheEntries()
    {
        QFETCH(bool, clear);
        league_->AddCourse("OAK HILLS");
        OpenWindow();
        messages_->Answer(clear ? MessageAnswer::Yes : MessageAnswer::No);
        // OpenWindow has already loaded OAK HILLS into the boxes, so there are entries to ask
        // about. With empty boxes no question comes.
        window_->nameBox()->setFocus();
        TypeKeys(window_.get(), u"oak back tees"_s);
        PressKey(window_.get(), Qt::Key_Tab);
        QCOMPARE(messages_->texts(), QStringList{u"Adding New Setting. Clear Entries?"_s});
        QCOMPARE(messages_->asked()[0].title, u"Attention"_s);
        QCOMPARE(messages_->asked()[0].icon, MessageIcon::Question);
        QCOMPARE(messages_->asked()[0].buttons, MessageButtons::YesNo);
        // With either answer the list lets go of the setting shown. That is why Save adds a second
        // record and does not write over OAK HILLS.
        QCOMPARE(window_->settingList()->currentIndex(), -1);
        QCOMPARE(BoxesEmpty(), clear);
        // The new setting starts from what the boxes hold: empty, or a copy of the one shown.
        Click(window_->saveButton());
        const auto courses = Courses();
        QCOMPARE(courses.size(), 2u);
        QCOMPARE(courses[1].courseName, std::string("OAK BACK TEES"));
        // After Yes there are no pars to add up, so the total is 0; after No the copied pars give
        // the 72 of OAK HILLS.
        QCOMPARE(courses[1].totalPar, clear ? 0 : 72);
    }

    void deleteAsksAndMovesTheLaterSettingsUp_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("ok") << true;
        QTest::newRow("cancel") << false;
    }

    void deleteAsksAndMovesTheLaterSettingsUp()
    {
        QFETCH(bool, ok);
        // The names are already in alphabetical order, so row and setting number agree until the
        // delete.
        for (const char* name : {"ASH", "BIRCH", "CEDAR", "DOGWOOD", "ELM"}) {
            league_->AddCourse(name);
        }
        OpenWindow();
        PickSetting(3);
        messages_->Answer(ok ? MessageAnswer::Ok : MessageAnswer::Cancel);
        Click(window_->deleteButton());
        QCOMPARE(messages_->texts(), QStringList{u"Delete Selected Course?"_s});
        QCOMPARE(messages_->asked()[0].title, u"Attention"_s);
        QCOMPARE(messages_->asked()[0].icon, MessageIcon::Critical);
        QCOMPARE(messages_->asked()[0].buttons, MessageButtons::OkCancel);
        const auto courses = Courses();
        // After Cancel nothing may have changed, and the checks below apply only to a real delete.
        if (!ok) {
            QCOMPARE(courses.size(), 5u);
            QCOMPARE(window_->settingList()->count(), 5);
            return;
        }
        QCOMPARE(courses.size(), 4u);
        // DOGWOOD and ELM were settings 4 and 5 and are now 3 and 4, as the gap left by CEDAR is
        // closed.
        QCOMPARE(courses[2].courseName, std::string("DOGWOOD"));
        QCOMPARE(courses[3].courseName, std::string("ELM"));
        // A delete that goes through leaves a backup file beside the course file.
        QVERIFY(std::filesystem::exists(league_->path() / "courses.bak"));
        QCOMPARE(ListNames(), (QStringList{u"ASH"_s, u"BIRCH"_s, u"DOGWOOD"_s, u"ELM"_s}));
        // The third line has to carry the new number 3. With the old 4, picking DOGWOOD would load
        // ELM.
        QCOMPARE(window_->settingList()->itemData(2).toInt(), 3);
        QVERIFY(BoxesEmpty());
        // Nothing is loaded any more: Save writes over no setting.
        const auto before = ReadBytes(league_->path() / "Courses.qvl");
        Click(window_->saveButton());
        QCOMPARE(ReadBytes(league_->path() / "Courses.qvl"), before);
    }

    void competitionsFollowTheirSettingsThroughADelete_data()
    {
        QTest::addColumn<int>("played");  // the open competition's setting before setting 3 is deleted
        QTest::addColumn<int>("after");
        QTest::newRow("earlier setting") << 2 << 2;
        // A competition on the deleted setting is left with 0, no course, and not with the setting
        // that moves into place 3.
        QTest::newRow("the deleted setting") << 3 << 0;
        // Every setting after the deleted one moves down by one, so 5 becomes 4.
        QTest::newRow("later setting") << 5 << 4;
    }

    void competitionsFollowTheirSettingsThroughADelete()
    {
        QFETCH(int, played);
        QFETCH(int, after);
        for (const char* name : {"ASH", "BIRCH", "CEDAR", "DOGWOOD", "ELM"}) {
            league_->AddCourse(name);
        }
        league_->AddPlayer("LEAGUE.REC", "ANN PAR", 1, 5, played);
        // This competition is not the open one. It plays on setting 4 in each row of the table and
        // has to follow to 3.
        league_->AddPlayer("OTHER.REC", "BOB BOGEY", 1, 5, 4);
        state_.compFileName = "LEAGUE.REC";
        state_.compCourseNo = played;
        state_.competitionLoaded = true;
        OpenWindow();
        PickSetting(3);
        ClickAnswering(window_->deleteButton(), *messages_, {MessageAnswer::Ok});
        // The number has to change both in state_ and in the player records; if only one did, the
        // open competition and its file would name different courses.
        QCOMPARE(state_.compCourseNo, after);
        QCOMPARE(league_->Player("LEAGUE.REC", 1).courseNo, after);
        QCOMPARE(league_->Player("OTHER.REC", 1).courseNo, 3);
    }

    void deleteWithoutASelectionSaysSo()
    {
        league_->AddCourse("OAK HILLS");
        OpenWindow();
        window_->nameBox()->setFocus();
        PressKey(window_.get(), Qt::Key_Tab);  // leaving the name box drops the selection
        // Leaving the name box while the boxes hold entries asks whether to clear them. That
        // message is dropped so that only the answer to Delete is compared.
        messages_->Clear();
        Click(window_->deleteButton());
        QCOMPARE(messages_->texts(), QStringList{u"Select a Course"_s});
        QCOMPARE(messages_->asked()[0].icon, MessageIcon::Exclamation);
        QCOMPARE(Courses().size(), 1u);
    }

    void theSettingAboveTheMaximumIsRefused()
    {
        CourseFile::All full;
        // 300 is the limit in the settings that OpenWindow loads, so the file is exactly full and
        // one more setting has to be refused.
        full.records.resize(300);
        for (auto& course : full.records) {
            course.courseName = "FULL";
        }
        // All records are written in one go, before the window opens and reads them.
        QVERIFY(bool(OpenCourseFile(league_->folder()).WriteAll(full)));
        OpenWindow();
        QCOMPARE(window_->settingList()->count(), 300);
        window_->nameBox()->setFocus();
        TypeKeys(window_.get(), u"one too many"_s);
        const int beeps = BeepCount();
        Click(window_->saveButton());
        // Only the latest message is looked at, because a question about clearing the entries may
        // come before it.
        QCOMPARE(messages_->texts().last(), u"Maximum Courses Exceeded"_s);
        QCOMPARE(messages_->asked().last().title, u"Attention"_s);
        QCOMPARE(messages_->asked().last().icon, MessageIcon::Exclamation);
        QCOMPARE(BeepCount(), beeps + 1);
        QCOMPARE(Courses().size(), 300u);
    }

    void exitAsksToSaveTypedChanges_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }

    void exitAsksToSaveTypedChanges()
    {
        QFETCH(bool, save);
        league_->AddCourse("OAK HILLS");
        OpenWindow();
        // Only a typed change brings up the question; here the first par goes from 4 to 5.
        TypeOver(window_->parBox(1), u"5"_s);
        messages_->Answer(save ? MessageAnswer::Yes : MessageAnswer::No);
        Click(window_->exitButton());
        QCOMPARE(messages_->asked().size(), 1);
        QCOMPARE(messages_->asked()[0].title, u"Save Entries?"_s);
        // The whole question stands in the title of the box, and its text is empty.
        QCOMPARE(messages_->asked()[0].text, QString());
        QCOMPARE(messages_->asked()[0].buttons, MessageButtons::YesNo);
        QVERIFY(!window_->isVisible());
        // Either answer closes the window, so only the file tells them apart.
        QCOMPARE(Courses()[0].par[0], save ? 5 : 4);
    }

    void exitAfterASaveAndEscapeCloseWithoutAsking()
    {
        league_->AddCourse("OAK HILLS");
        OpenWindow();
        TypeOver(window_->parBox(1), u"5"_s);
        // Escape gives up the typed 5 without a question, and the par in the file stays at 4.
        PressKey(window_.get(), Qt::Key_Escape);
        QVERIFY(!window_->isVisible());
        QCOMPARE(Courses()[0].par[0], 4);

        OpenWindow();
        Click(window_->saveButton());
        // Save has emptied the form and no setting is loaded, so this 3 belongs to none and Exit
        // closes without asking.
        TypeOver(window_->parBox(1), u"3"_s);
        Click(window_->exitButton());
        QVERIFY(!window_->isVisible());
        QVERIFY(messages_->asked().isEmpty());
    }

    void theMainWindowCountsTheSettingsAfterwards()
    {
        league_->AddCourse("OAK HILLS");
        MainWindow main(league_->folder(), league_->Lock(), league_->Opened());
        main.Open();
        // Has to be set up before the window is opened, because OpenCourseSettings returns only
        // when the window has been closed again. The steps inside run while it is waiting.
        WhenModalOpens<CourseSettingsWindow>(this, [](CourseSettingsWindow* window) {
            window->nameBox()->setFocus();
            TypeKeys(window, u"pine"_s);
            Click(window->saveButton());
            Click(window->exitButton());
        });
        main.OpenCourseSettings();
        // One setting from the league and one typed in the window make 2. The main window has to
        // take over the count once the form has closed.
        QCOMPARE(main.state().courseCount, 2);
        QCOMPARE(Courses().size(), 2u);
    }

    void tipsDescribeTheControls()
    {
        league_->AddCourse("OAK HILLS");
        OpenWindow();
        TipLine* tips = window_->tipLine();
        const auto pointAt = [](QWidget* widget, QPoint at = {}) {
            // A point left out means the middle of the control. Since (0, 0) counts as null, that
            // corner cannot be asked for.
            QCursor::setPos(widget->mapToGlobal(at.isNull() ? widget->rect().center() : at));
        };
        pointAt(window_->nameBox());
        QTRY_COMPARE_WITH_TIMEOUT(
            tips->text(),
            u" Enter a new course or descriptive setting name. (eg.) Identify course and/or tee name"_s,
            2000);
        pointAt(window_->settingList());
        QTRY_COMPARE(tips->text(), u" Select a course setting for editing or display"_s);
        pointAt(window_->parBox(4));
        QTRY_COMPARE(tips->text(), u"Enter the course hole pars"_s);
        pointAt(window_->rankBox(1));
        QTRY_COMPARE(tips->text(), u"Enter the course handicap holes"_s);
        // The box of hole 5 has no tip although that of hole 4 has one, so the line has to empty
        // itself between two neighbours.
        pointAt(window_->parBox(5));
        QTRY_COMPARE(tips->text(), QString());
        // The middle of the panel may be covered by a box with its own tip, so the pointer goes to
        // a spot just inside the corner.
        pointAt(window_->parPanel(), {3, 3});
        QTRY_COMPARE(tips->text(),
                     u" Enter or edit the ratings. Enter 1{TAB} for 1st handicap hole rating"_s);
        // This tip differs from the one before only by the blank at its end. That blank shows that
        // the line has really changed to the ranking panel.
        pointAt(window_->rankingPanel(), {3, 3});
        QTRY_COMPARE(tips->text(),
                     u" Enter or edit the ratings. Enter 1{TAB} for 1st handicap hole rating "_s);
        pointAt(window_->deleteButton());
        QTRY_COMPARE(tips->text(), u" Deletes the selected setting (if previously saved)"_s);
        pointAt(window_->saveButton());
        QTRY_COMPARE(tips->text(), u" Saves a new or edited course setting and clears the form"_s);
        pointAt(window_->exitButton());
        QTRY_COMPARE(tips->text(), QString());
    }

    void aLargerFontGrowsTheArrangement()
    {
        // Has to exist before the window is shown, so that the arrangement is worked out with the
        // larger font.
        LargerFont larger(1.6);
        league_->AddCourse("OAK HILLS");
        OpenWindow();
        QCOMPARE(ClippedControls(window_.get()), QStringList());
    }

    void looksFinished()
    {
        league_->CopyDemoLeague();
        OpenWindow();
        QCOMPARE(ClippedControls(window_.get()), QStringList());
        // The ranking boxes stand under the pars of the same holes.
        for (int hole : {1, 10, 18}) {
            // The boxes may sit in different panels, so their positions are turned into window
            // coordinates before they are compared.
            const int parX = window_->parBox(hole)->mapTo(window_.get(), QPoint()).x();
            QCOMPARE(window_->rankBox(hole)->mapTo(window_.get(), QPoint()).x(), parX);
        }
        // Brings up a tip for the picture, which is taken only once the text is there.
        QCursor::setPos(window_->nameBox()->mapToGlobal(QPoint(10, 5)));
        QTRY_VERIFY_WITH_TIMEOUT(!window_->tipLine()->text().isEmpty(), 2000);
        SaveScreenshot(window_.get(), u"course_settings_window"_s);
    }
};

QTEST_MAIN(CourseSettingsWindowTest)
#include "course_settings_window_test.moc"
