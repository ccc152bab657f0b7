// The access keys of every window: no two controls that show together answer to the same Alt key,
// every menu's items have keys of their own, and each underlined letter of a label takes the keyboard
// to the control it names.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <map>

#include "gui/app/about_window.h"
#include "gui/app/help_window.h"
#include "gui/app/main_window.h"
#include "gui/app/startup_window.h"
#include "gui/competitions/selection_window.h"
#include "gui/data/backup_window.h"
#include "gui/data/competition_file_window.h"
#include "gui/players/player_roster_window.h"
#include "gui/players/scores_handicaps_window.h"
#include "gui/reports/display_window.h"
#include "gui/season/chart_window.h"
#include "gui/season/clear_update_window.h"
#include "gui/setup/course_settings_window.h"
#include "gui/setup/settings_window.h"
#include "gui_fixture.h"

using namespace Qt::StringLiterals;
using namespace quorvel;
using namespace quorvel::gui;
using namespace quorvel::test;

namespace {

constexpr CalendarDate kToday{2026, 12, 22};
const std::string kDemo = "THURSDAY.REC";

// The letter after the single '&' of a caption, in upper case; none without one ("&&" is a plain '&').
QChar AccessKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') {
            continue;
        }
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1].toUpper();
    }
    return {};
}

// One control that answers to an access key, named as a user would name it.
struct KeyedControl {
    QChar key;
    QString name;
    QLabel* label = nullptr;  // set when the control is a label, whose key moves to its buddy
};

QString Named(const QString& caption, const QString& kind)
{
    return u"\"%1\" %2"_s.arg(caption, kind);
}

// The controls of `window` that show now and carry an access key: buttons, labels, frame titles,
// tabs and, in the main window, the menu bar's titles.
QList<KeyedControl> ShownKeys(QWidget* window)
{
    QList<KeyedControl> keyed;
    const auto add = [&keyed](const QString& caption, const QString& kind, QLabel* label = nullptr) {
        if (const QChar key = AccessKey(caption); !key.isNull()) {
            keyed.append({key, Named(caption, kind), label});
        }
    };
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isVisible() || child->window() != window) {
            continue;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            add(button->text(), u"button"_s);
        } else if (auto* label = qobject_cast<QLabel*>(child)) {
            add(label->text(), u"label"_s, label);
        } else if (auto* frame = qobject_cast<QGroupBox*>(child)) {
            add(frame->title(), u"frame"_s);
        } else if (auto* tabs = qobject_cast<QTabBar*>(child)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(tabs->tabText(i), u"tab"_s);
            }
        } else if (auto* bar = qobject_cast<QMenuBar*>(child)) {
            for (QAction* title : bar->actions()) {
                add(title->text(), u"menu"_s);
            }
        }
    }
    return keyed;
}

// "Alt+S: "&Setup" menu, "&Save" button" for every key that more than one control claims.
QStringList Clashes(const QString& scope, const QList<KeyedControl>& keyed)
{
    std::map<QChar, QStringList> byKey;
    for (const auto& control : keyed) {
        byKey[control.key] << control.name;
    }
    QStringList clashes;
    for (const auto& [key, names] : byKey) {
        if (names.size() > 1) {
            clashes << u"%1: Alt+%2 is taken by %3"_s.arg(scope, key, names.join(u", "_s));
        }
    }
    return clashes;
}

// Labels whose key leads nowhere: Alt and the letter must put the keyboard on the label's buddy.
QStringList DeadLabels(const QString& scope, QWidget* window, const QList<KeyedControl>& keyed)
{
    QStringList dead;
    for (const auto& control : keyed) {
        if (control.label == nullptr) {
            continue;
        }
        QWidget* buddy = control.label->buddy();
        if (buddy == nullptr) {
            dead << u"%1: %2 has no control to go to"_s.arg(scope, control.name);
            continue;
        }
        QTest::keyClick(window->focusWidget() != nullptr ? window->focusWidget() : window,
                        static_cast<Qt::Key>(control.key.unicode()), Qt::AltModifier);
        QWidget* focused = window->focusWidget();
        if (focused == nullptr || (focused != buddy && !buddy->isAncestorOf(focused))) {
            dead << u"%1: Alt+%2 of %3 does not reach its control"_s.arg(scope, control.key, control.name);
        }
    }
    return dead;
}

// What a window holds for the test: the folder and shared block as the main window has them with the
// demo league open, and the window under test.
struct Opened {
    LeagueFolder& league;
    SharedState& state;
};

using WindowMaker = std::function<std::unique_ptr<QWidget>(Opened&)>;

struct WindowRow {
    const char* name;
    WindowMaker make;
};

template <class Window>
WindowMaker WithFolderAndState()
{
    return [](Opened& opened) -> std::unique_ptr<QWidget> {
        return std::make_unique<Window>(opened.league.folder(), opened.state);
    };
}

template <class Window>
WindowMaker WithToday()
{
    return [](Opened& opened) -> std::unique_ptr<QWidget> {
        return std::make_unique<Window>(opened.league.folder(), opened.state, kToday);
    };
}

const std::vector<WindowRow>& Windows()
{
    static const std::vector<WindowRow> windows = {
        {"start-up",
         [](Opened& o) -> std::unique_ptr<QWidget> {
             return std::make_unique<StartupWindow>(o.league.path());
         }},
        {"score entry",
         [](Opened& o) -> std::unique_ptr<QWidget> {
             auto main = std::make_unique<MainWindow>(o.league.folder(), std::nullopt, o.league.Opened());
             main->state() = o.state;
             main->Activate();
             return main;
         }},
        {"competition file", WithFolderAndState<CompetitionFileWindow>()},
        {"course settings", WithFolderAndState<CourseSettingsWindow>()},
        {"program settings", WithFolderAndState<SettingsWindow>()},
        {"player roster", WithToday<PlayerRosterWindow>()},
        {"scores and handicaps", WithToday<ScoresHandicapsWindow>()},
        {"backup", WithFolderAndState<BackupWindow>()},
        {"sort selection", WithToday<SelectionWindow>()},
        {"display",
         [](Opened& o) -> std::unique_ptr<QWidget> {
             return std::make_unique<DisplayWindow>(OpenCompetitionFile(o.league.folder(), kDemo).Count(),
                                                    nullptr);
         }},
        {"chart",
         [](Opened& o) -> std::unique_ptr<QWidget> {
             return std::make_unique<ChartWindow>(o.league.Player(kDemo, 1));
         }},
        {"clear/update", WithFolderAndState<ClearUpdateWindow>()},
        {"about", [](Opened&) -> std::unique_ptr<QWidget> { return std::make_unique<AboutWindow>(); }},
        {"help",
         [](Opened&) -> std::unique_ptr<QWidget> {
             auto help = std::make_unique<HelpWindow>();
             help->ShowContents();
             return help;
         }},
    };
    return windows;
}

}  // namespace

class AccessKeysTest : public QObject {
    Q_OBJECT

private slots:
    void noTwoControlsShareAKeyAndEveryLabelLeadsSomewhere_data()
    {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < Windows().size(); ++i) {
            QTest::newRow(Windows()[i].name) << static_cast<int>(i);
        }
    }

    void noTwoControlsShareAKeyAndEveryLabelLeadsSomewhere()
    {
        QFETCH(int, row);
        LeagueFolder league;
        league.CopyDemoLeague();
        ScriptedMessages messages;
        SharedState state;
        state.settingsRec = league.Opened().settings;
        state.courseCount = league.Opened().courseCount;
        state.compFileName = kDemo;
        state.compCourseNo = league.Player(kDemo, 1).courseNo;
        state.courseRec = OpenCourseFile(league.folder()).Read(state.compCourseNo).value();
        state.competitionLoaded = true;
        state.playerCount = OpenCompetitionFile(league.folder(), kDemo).Count();
        Opened opened{league, state};

        const std::unique_ptr<QWidget> window = Windows()[static_cast<std::size_t>(row)].make(opened);
        ShowActive(window.get());
        const QString title = window->windowTitle().trimmed();

        QStringList faults;
        // Each page of a tabbed window shows with what is outside the pages.
        auto* tabs = window->findChild<QTabBar*>();
        const int pages = tabs != nullptr ? tabs->count() : 1;
        for (int page = 0; page < pages; ++page) {
            QString scope = u"\"%1\""_s.arg(title);
            if (tabs != nullptr) {
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
                QCOMPARE(tabs->currentIndex(), page);
                scope += u" page \"%1\""_s.arg(tabs->tabText(page));
            }
            const QList<KeyedControl> keyed = ShownKeys(window.get());
            faults << Clashes(scope, keyed);
            if (faults.isEmpty()) {
                faults << DeadLabels(scope, window.get(), keyed);
            }
        }
        // While a menu is open its items answer to their letters alone, and every item has one.
        if (auto* main = qobject_cast<QMainWindow*>(window.get())) {
            for (QMenu* menu : main->menuBar()->findChildren<QMenu*>()) {
                const QString scope = u"\"%1\" menu \"%2\""_s.arg(title, menu->title());
                QList<KeyedControl> items;
                for (QAction* item : menu->actions()) {
                    if (AccessKey(item->text()).isNull() && !item->isSeparator()) {
                        faults << u"%1: \"%2\" has no key"_s.arg(scope, item->text());
                    }
                    items.append({AccessKey(item->text()), Named(item->text(), u"item"_s), nullptr});
                }
                items.removeIf([](const KeyedControl& item) { return item.key.isNull(); });
                faults << Clashes(scope, items);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(AccessKeysTest)
#include "access_keys_test.moc"
