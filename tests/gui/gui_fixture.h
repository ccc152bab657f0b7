#pragma once

// What the window tests share: a data folder written with the core's own records, opening a window,
// clicking and typing as a user would, acting in a modal window, and screenshots for
// scripts/screenshots.sh.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <numeric>
#include <string>
#include <utility>

#include "core/data/competition_file.h"
#include "core/data/data_files.h"
#include "core/data/folder_lock.h"
#include "gui/common/centre_window.h"
#include "gui/common/message_box.h"
#include "gui/common/shared_state.h"
#include "gui/common/tip_line.h"
#include "temp_folder.h"

namespace quorvel::test {

inline HoleArray RanksOverEighteen()
{
    HoleArray ranks{};
    std::iota(ranks.begin(), ranks.end(), std::int16_t{1});
    return ranks;
}

// The competition file of the demo league that CopyDemoLeague puts into a folder.
inline const std::string kDemoCompetition = "THURSDAY.REC";

class LeagueFolder {
public:
    // A new folder, under USGA rules as the window tests expect (a new folder would start with WHS).
    LeagueFolder() : folder_(temp_.path())
    {
        (void)OpenDataFiles(folder_);
        ChangeSettings([](SettingsRecord& settings) { settings.usgaRules = HandicapRules::Usga; });
    }

    const DataFolder& folder() const { return folder_; }
    const std::filesystem::path& path() const { return temp_.path(); }

    template <class Change>
    void ChangeSettings(Change&& change)
    {
        auto settings = ReadSettings(folder_).value();
        change(settings);
        (void)WriteSettings(folder_, settings);
    }

    int AddCourse(const std::string& name, const HoleArray& ranks = RanksOverEighteen())
    {
        CourseRecord course;
        course.courseName = name;
        course.par.fill(4);
        course.totalPar = 72;
        course.hcpRank = ranks;
        course.rating = {35.5F, 35.5F, 71.0F};
        course.slope = {113, 113, 113};
        (void)OpenCourseFile(folder_).Append(course);
        return OpenCourseFile(folder_).Count();
    }

    void AddPlayer(const std::string& file, const std::string& name, int group, int courseHandicap,
                   int courseNo = 1)
    {
        PlayerRecord player;
        ClearPlayerRecord(player);
        player.name = name;
        player.inPlay = "Y";
        player.group = static_cast<std::int16_t>(group);
        player.courseHandicap = static_cast<std::int16_t>(courseHandicap);
        player.courseNo = static_cast<std::int16_t>(courseNo);
        (void)OpenCompetitionFile(folder_, file).Append(player);
    }

    // A club field of `count` players ("PLAYER 001", ...) in foursomes, each with a round of 3s, 4s
    // and 5s, written in one go; the settings take a roster limit of `count`.
    void AddField(const std::string& file, int count)
    {
        CompetitionFile::All field;
        for (int i = 1; i <= count; ++i) {
            PlayerRecord& player = field.records.emplace_back();
            player.name = "PLAYER " + std::string(i < 10 ? "00" : i < 100 ? "0" : "") + std::to_string(i);
            player.inPlay = "Y";
            player.group = static_cast<std::int16_t>((i - 1) / 4 + 1);
            player.courseHandicap = static_cast<std::int16_t>(i % 19);
            player.courseNo = 1;
            int gross = 0;
            for (std::size_t h = 0; h < kHoles; ++h) {
                player.holeScore[h] = static_cast<std::int16_t>(3 + (i + static_cast<int>(h) * 7) % 3);
                player.netHoleScore[h] = player.holeScore[h];
                gross += player.holeScore[h];
            }
            player.grossScore = gross - 0.001 * i;
            player.netScore = gross - player.courseHandicap - 0.001 * i;
        }
        (void)OpenCompetitionFile(folder_, file).WriteAll(field);
        ChangeSettings([count](SettingsRecord& s) { s.maxPlayers = static_cast<std::int16_t>(count); });
    }

    PlayerRecord Player(const std::string& file, int number) const
    {
        return OpenCompetitionFile(folder_, file).Read(number).value();
    }

    // Puts the files of the demo league (samples/demo) into the folder.
    void CopyDemoLeague() const
    {
        const auto demo =
            std::filesystem::path(QUORVEL_TEST_DATA).parent_path().parent_path() / "samples" / "demo";
        for (const auto& entry : std::filesystem::directory_iterator(demo)) {
            std::filesystem::copy_file(entry.path(), path() / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

    OpenedDataFiles Opened() const { return OpenDataFiles(folder_).value(); }
    FolderLock Lock() const { return std::move(FolderLock::Acquire(path(), LockHolder::Desktop).value()); }

private:
    TempFolder temp_;
    DataFolder folder_;
};

// The control of `window` that has the keyboard focus.
inline QWidget* Focused(QWidget* window)
{
    return window->focusWidget();
}

// Types the keys one by one into whichever control has the focus at that moment, as a user would;
// a letter beyond ASCII comes as a keyboard layout types it, a key event carrying the letter.
inline void TypeKeys(QWidget* window, const QString& keys)
{
    for (const QChar key : keys) {
        if (key.unicode() < 0x80) {
            QTest::keyClick(Focused(window), key.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, Focused(window), Qt::Key_unknown, QString(key), Qt::NoModifier);
        }
    }
}

inline void PressKey(QWidget* window, Qt::Key key)
{
    QTest::keyClick(Focused(window), key);
}

// Brings a window that is already showing to the front and waits until it has the keyboard.
inline void WaitUntilActive(QWidget* window)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Shows the window as its menu command does and waits until it is the active one.
inline void ShowActive(QWidget* window)
{
    window->show();
    WaitUntilActive(window);
}

inline void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Closes the window as a user would: Esc on the control that has the focus, or a click on Exit.
inline void EscapeOrExit(QWidget* window, QWidget* exitButton, bool escape)
{
    if (escape) {
        PressKey(window, Qt::Key_Escape);
    } else {
        Click(exitButton);
    }
}

// Clicks a check box or an option on its mark, at the left of the control.
inline void ClickMark(QAbstractButton* control)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
}

// Answers the questions the click will bring up, in order, then clicks.
inline void ClickAnswering(QWidget* button, gui::ScriptedMessages& messages,
                           std::initializer_list<gui::MessageAnswer> answers)
{
    for (const auto answer : answers) {
        messages.Answer(answer);
    }
    Click(button);
}

// Selects what the box holds and types over it key by key.
inline void TypeOver(QLineEdit* box, const QString& keys)
{
    box->setFocus();
    box->selectAll();
    TypeKeys(box->window(), keys);
}

// Empties the box and types into it key by key.
inline void TypeIntoEmptied(QLineEdit* box, const QString& keys)
{
    box->setFocus();
    box->clear();
    TypeKeys(box->window(), keys);
}

// Moves along a drop-down list with the arrow keys until entry `index` is the current one.
inline void PickWithKeys(QComboBox* list, int index)
{
    list->setFocus();
    while (list->currentIndex() < index) {
        QTest::keyClick(list, Qt::Key_Down);
    }
    while (list->currentIndex() > index) {
        QTest::keyClick(list, Qt::Key_Up);
    }
}

// A modal window runs its own event loop until it closes: `act` runs in it once the next modal
// window of type `Window` is up, and gets that window.
template <class Window = QWidget, class Act>
void WhenModalOpens(QObject* context, Act act)
{
    QTimer::singleShot(0, context, [act = std::move(act)]() mutable {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        QVERIFY(window != nullptr);
        act(window);
    });
}

// What a window test holds: the league folder, the scripted message boxes, the shared block as the
// main window keeps it, and the window under test. The test's init() calls StartFixture() and its
// cleanup() EndFixture(), so that every case starts from a fresh folder.
template <class Window>
class WindowFixture {
protected:
    std::unique_ptr<LeagueFolder> league_;
    std::unique_ptr<gui::ScriptedMessages> messages_;
    SharedState state_;
    std::unique_ptr<Window> window_;

    void StartFixture()
    {
        league_ = std::make_unique<LeagueFolder>();
        state_ = SharedState{};
        messages_ = std::make_unique<gui::ScriptedMessages>();
    }

    void EndFixture()
    {
        window_.reset();
        messages_.reset();
        league_.reset();
    }

    // Opens the window on the folder and the shared block as they stand, and waits until it is active.
    template <class... Args>
    Window* ShowWindow(Args&&... args)
    {
        window_ = std::make_unique<Window>(league_->folder(), state_, std::forward<Args>(args)...);
        ShowActive(window_.get());
        return window_.get();
    }

    // The shared block as the main window leaves it once competition `file` with course 1 is loaded.
    void LoadCompetition(const std::string& file)
    {
        state_.settingsRec = ReadSettings(league_->folder()).value();
        state_.compFileName = file;
        state_.compCourseNo = 1;
        state_.courseRec = OpenCourseFile(league_->folder()).Read(1).value();
        state_.competitionLoaded = true;
    }
};

// The width a typed entry box needs for what it holds. Qt's hint for a box is one glyph as wide as
// the widest the font has, which in some fonts (Noto Sans) is far wider than any letter or digit: a
// box of limited length is measured instead against its text or that many digits, whichever is
// wider (QLineEdit keeps 2 pixels clear at each side of its text). A box of unlimited length
// scrolls its text and keeps Qt's hint.
inline int EntryBoxNeeds(const QLineEdit* box)
{
    constexpr int kUnlimited = 32767;
    constexpr int kTextClearance = 4;
    if (box->maxLength() >= kUnlimited) {
        return box->minimumSizeHint().width();
    }
    const QFontMetrics metrics = box->fontMetrics();
    const QString widest =
        std::max(box->text(), QString(box->maxLength(), u'0'), [&](const QString& a, const QString& b) {
            return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
        });
    return box->minimumSizeHint().width() - metrics.maxWidth() + metrics.horizontalAdvance(widest) +
           kTextClearance;
}

// The tips of the window's tip line that would be cut when shown.
inline QStringList CutTips(gui::TipLine* tipLine)
{
    QStringList cut;
    const QString shown = tipLine->text();
    for (const QString& tip : tipLine->texts()) {
        tipLine->setText(tip);
        if (tipLine->width() < tipLine->minimumSizeHint().width()) {
            cut << tip;
        }
    }
    tipLine->setText(shown);
    return cut;
}

// What of the window would not show whole: its caption in the title bar, controls that are smaller
// than their text needs or stick out of the control that holds them, and tips cut at the edge of
// the tip line.
inline QStringList ClippedControls(QWidget* window)
{
    QStringList clipped;
    if (window->width() < gui::TitleBarWidth(window)) {
        clipped << QStringLiteral("the caption \"%1\" is cut").arg(window->windowTitle());
    }
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isVisible() || child->isWindow()) {
            continue;
        }
        const QString name = child->objectName().isEmpty()
                                 ? QString::fromLatin1(child->metaObject()->className())
                                 : child->objectName();
        const auto* label = qobject_cast<QLabel*>(child);
        const bool hasText = qobject_cast<QAbstractButton*>(child) != nullptr ||
                             qobject_cast<QComboBox*>(child) != nullptr ||
                             (label != nullptr && !label->wordWrap());
        const QSize needs = child->minimumSizeHint();
        const auto* box = qobject_cast<QLineEdit*>(child);
        if ((hasText && child->width() < needs.width()) ||
            (box != nullptr && box->width() < EntryBoxNeeds(box)) ||
            ((hasText || box != nullptr) && child->height() < needs.height())) {
            clipped << name + QStringLiteral(" is too small");
        }
        if (auto* tipLine = qobject_cast<gui::TipLine*>(child)) {
            for (const QString& tip : CutTips(tipLine)) {
                clipped << QStringLiteral("the tip \"%1\" is cut").arg(tip);
            }
        }
        if (QWidget* parent = child->parentWidget();
            parent != nullptr && !parent->rect().contains(child->geometry())) {
            clipped << name + QStringLiteral(" sticks out");
        }
    }
    return clipped;
}

// The characters of `text` whose advance in `font` differs from that of a digit: none in a font where
// the columns of a report line up.
inline QString CharactersOfAnotherWidth(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    const qreal digit = metrics.horizontalAdvance(QLatin1Char('0'));
    QString other;
    for (const QChar character : text) {
        if (metrics.horizontalAdvance(character) != digit && !other.contains(character)) {
            other += character;
        }
    }
    return other;
}

// A larger desktop font (as on a high-DPI screen or with large-print settings) while it lives.
class LargerFont {
public:
    explicit LargerFont(double factor) : saved_(QApplication::font())
    {
        QFont larger = saved_;
        larger.setPointSizeF(saved_.pointSizeF() * factor);
        QApplication::setFont(larger);
    }
    ~LargerFont() { QApplication::setFont(saved_); }
    LargerFont(const LargerFont&) = delete;
    LargerFont& operator=(const LargerFont&) = delete;

private:
    QFont saved_;
};

// With QUORVEL_SCREENSHOTS set to a folder, saves a picture of the window there.
inline void SaveScreenshot(QWidget* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("QUORVEL_SCREENSHOTS");
    if (folder.isEmpty()) {
        return;
    }
    QDir().mkpath(folder);
    QTest::qWait(50);
    window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace quorvel::test
