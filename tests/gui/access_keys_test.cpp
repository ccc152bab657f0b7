// The access keys of every window: no two controls that show together answer to the same Alt key,
// every command button and every menu's items have keys of their own, and each underlined letter of a label
// takes the keyboard to the control it names.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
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

// The caption as it reads on screen, without the '&' that marks its key.
QString Shown(QString caption)
{
    return caption.replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u'\x01', u'&');
}

// One control that answers to an access key, named as a user would name it.
struct KeyedControl {
    QChar key;
    QString name;
    QString caption;  // as shown
    // For a label or a frame: where its key takes the keyboard (a label's buddy, into a frame).
    bool leads = false;
    QWidget* leadsTo = nullptr;
};

QString Named(const QString& caption, const QString& kind)
{
    return u"\"%1\" %2"_s.arg(caption, kind);
}

// The controls of `window` that show now and carry an access key: buttons, labels, frame titles,
// tabs and, in the main window, the menu bar's titles. A command button with a caption is there
// with or without a key: it must have one.
QList<KeyedControl> ShownKeys(QWidget* window)
{
    QList<KeyedControl> keyed;
    const auto add = [&keyed](const QString& caption, const QString& kind, bool leads = false,
                              QWidget* leadsTo = nullptr, bool needsKey = false) {
        if (const QChar key = AccessKey(caption); !key.isNull() || needsKey) {
            keyed.append({key, Named(caption, kind), Shown(caption), leads, leadsTo});
        }
    };
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isVisible() || child->window() != window) {
            continue;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            const bool command = qobject_cast<QPushButton*>(child) != nullptr && !button->text().isEmpty();
            add(button->text(), u"button"_s, false, nullptr, command);
        } else if (auto* label = qobject_cast<QLabel*>(child)) {
            add(label->text(), u"label"_s, true, label->buddy());
        } else if (auto* frame = qobject_cast<QGroupBox*>(child)) {
            add(frame->title(), u"frame"_s, true, frame);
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

// Labels and frames whose key leads nowhere: Alt and the letter must put the keyboard on the label's
// buddy, or on a control in the frame.
QStringList DeadLabels(const QString& scope, QWidget* window, const QList<KeyedControl>& keyed)
{
    QStringList dead;
    for (const auto& control : keyed) {
        if (!control.leads) {
            continue;
        }
        QWidget* buddy = control.leadsTo;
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
             return std::make_unique<DisplayWindow>(
                 OpenCompetitionFile(o.league.folder(), kDemoCompetition).Count(), nullptr);
         }},
        {"chart",
         [](Opened& o) -> std::unique_ptr<QWidget> {
             return std::make_unique<ChartWindow>(o.league.Player(kDemoCompetition, 1));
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

// The controls of a window that answer to keys together: a page of the window, or one of its menus,
// whose items answer to their letters alone while it is open. A control that must have a key and
// has none is there with no key.
struct KeyScope {
    QString name;
    QList<KeyedControl> keyed;
    bool menu = false;
};

// Calls `visit` with each key scope of the window, while that scope shows.
template <class Visit>
void VisitKeyScopes(QWidget* window, Visit&& visit)
{
    const QString title = window->windowTitle().trimmed();
    // Each page of a tabbed window shows with what is outside the pages.
    auto* tabs = window->findChild<QTabBar*>();
    const int pages = tabs != nullptr ? tabs->count() : 1;
    for (int page = 0; page < pages; ++page) {
        KeyScope scope{u"\"%1\""_s.arg(title), {}};
        if (tabs != nullptr) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
            QCOMPARE(tabs->currentIndex(), page);
            scope.name += u" page \"%1\""_s.arg(tabs->tabText(page));
        }
        scope.keyed = ShownKeys(window);
        visit(scope);
    }
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        for (QMenu* menu : main->menuBar()->findChildren<QMenu*>()) {
            KeyScope scope{u"\"%1\" menu \"%2\""_s.arg(title, menu->title()), {}, true};
            for (QAction* item : menu->actions()) {
                scope.keyed.append(
                    {AccessKey(item->text()), Named(item->text(), u"item"_s), Shown(item->text())});
            }
            visit(scope);
        }
    }
}

}  // namespace

class AccessKeysTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<LeagueFolder> league_;
    std::unique_ptr<ScriptedMessages> messages_;
    SharedState state_;

    // Window `row` of the table on the demo league, showing and active.
    std::unique_ptr<QWidget> OpenWindow(int row)
    {
        Opened opened{*league_, state_};
        auto window = Windows()[static_cast<std::size_t>(row)].make(opened);
        ShowActive(window.get());
        return window;
    }

    static void EveryWindow()
    {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < Windows().size(); ++i) {
            QTest::newRow(Windows()[i].name) << static_cast<int>(i);
        }
    }

private slots:
    void init()
    {
        league_ = std::make_unique<LeagueFolder>();
        league_->CopyDemoLeague();
        messages_ = std::make_unique<ScriptedMessages>();
        state_ = SharedState{};
        state_.settingsRec = league_->Opened().settings;
        state_.courseCount = league_->Opened().courseCount;
        state_.compFileName = kDemoCompetition;
        state_.compCourseNo = league_->Player(kDemoCompetition, 1).courseNo;
        state_.courseRec = OpenCourseFile(league_->folder()).Read(state_.compCourseNo).value();
        state_.competitionLoaded = true;
        state_.playerCount = OpenCompetitionFile(league_->folder(), kDemoCompetition).Count();
    }

    void cleanup()
    {
        messages_.reset();
        league_.reset();
    }

    void noTwoControlsShareAKeyAndEveryLabelLeadsSomewhere_data() { EveryWindow(); }

    void noTwoControlsShareAKeyAndEveryLabelLeadsSomewhere()
    {
        QFETCH(int, row);
        const auto window = OpenWindow(row);
        QStringList faults;
        VisitKeyScopes(window.get(), [&](KeyScope& scope) {
            for (const auto& control : scope.keyed) {
                if (control.key.isNull()) {
                    faults << u"%1: %2 has no key"_s.arg(scope.name, control.name);
                }
            }
            scope.keyed.removeIf([](const KeyedControl& control) { return control.key.isNull(); });
            const QStringList clashes = Clashes(scope.name, scope.keyed);
            faults << clashes;
            if (clashes.isEmpty() && !scope.menu) {
                faults << DeadLabels(scope.name, window.get(), scope.keyed);
            }
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The help page F1 opens on a window names every key of the window with its caption, as
    // "Alt+V Save", and every menu item's letter, as "S Select File".
    void theHelpPageOfEachWindowListsItsKeys_data() { EveryWindow(); }

    void theHelpPageOfEachWindowListsItsKeys()
    {
        QFETCH(int, row);
        const auto window = OpenWindow(row);
        HelpWindow help;
        help.ShowPageFor(window->objectName());
        const QString page = help.browser()->toPlainText().simplified();
        const QString pageName = help.browser()->source().fileName();
        QStringList missing;
        VisitKeyScopes(window.get(), [&](const KeyScope& scope) {
            for (const auto& control : scope.keyed) {
                const QString told =
                    (scope.menu ? u"%1 %2"_s : u"Alt+%1 %2"_s).arg(control.key, control.caption);
                if (!control.key.isNull() && !page.contains(told)) {
                    missing << u"%1 does not say \"%2\" (%3)"_s.arg(pageName, told, scope.name);
                }
            }
        });
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    }
};

QTEST_MAIN(AccessKeysTest)
#include "access_keys_test.moc"
