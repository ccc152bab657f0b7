// quorvel-desktop-timing FOLDER: how long the desktop windows take to open on LEAGUE.REC of a data
// folder that quorvel-bench-league made, and the most memory the program held while each opened, on the
// platform Qt is given (QT_QPA_PLATFORM=offscreen without a display). The Standard listing is also run
// in the core alone, so that what the display window adds to the report shows.

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTableView>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/competitions/report_runner.h"
#include "core/data/competition_file.h"
#include "core/data/data_files.h"
#include "core/data/folder_lock.h"
#include "gui/app/main_window.h"
#include "gui/common/player_find_box.h"
#include "gui/competitions/selection_window.h"
#include "gui/players/player_roster_window.h"
#include "gui/players/scores_handicaps_window.h"
#include "gui/reports/display_window.h"

using namespace Qt::StringLiterals;

namespace {

// The peak resident memory of the process in MB since it started or since the last ResetPeakResident.
long PeakResidentMb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6)) / 1024;
        }
    }
    return 0;
}

// From here the peak counts from what the process holds now (Linux 4.0 and later).
void ResetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A name typed into a find box over the whole roster, one letter at a time.
void TypeIntoFindBox(quorvel::gui::PlayerFindBox* box)
{
    for (const QString& typed : {u"P"_s, u"PL"_s, u"PLAYER 1"_s, u"PLAYER 12"_s, u"PLAYER 123"_s}) {
        box->setText(typed);
    }
}

template <class Step>
double Milliseconds(Step&& step)
{
    ResetPeakResident();
    QElapsedTimer clock;
    clock.start();
    step();
    QApplication::processEvents();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace quorvel;
    constexpr CalendarDate kToday{2026, 12, 23};
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorvel-desktop-timing FOLDER (made by quorvel-bench-league)\n");
        return 2;
    }
    const std::filesystem::path root(argv[1]);
    const DataFolder folder(root);
    const int count = OpenCompetitionFile(folder, "LEAGUE.REC").Count();

    auto lock = FolderLock::Acquire(root, LockHolder::Desktop);
    gui::MainWindow main(folder, std::move(lock.value()), OpenDataFiles(folder).value());
    main.state().compFileName = "LEAGUE.REC";
    main.state().compCourseNo = 1;
    main.state().competitionLoaded = true;
    const double mainMs = Milliseconds([&] { main.Open(); });
    const long mainMb = PeakResidentMb();
    const double findMs = Milliseconds([&] { TypeIntoFindBox(main.playerFindBox()); });
    const double unfindMs = Milliseconds([&] { main.playerFindBox()->clear(); });

    std::unique_ptr<gui::SelectionWindow> selection;
    const double sortMs = Milliseconds([&] {
        selection = std::make_unique<gui::SelectionWindow>(folder, main.state(), kToday, &main);
        selection->show();
    });
    const double displayMs = Milliseconds([&] { selection->continueButton()->click(); });
    const long displayMb = PeakResidentMb();
    const bool shown = selection->displayWindow() != nullptr && selection->displayWindow()->isVisible();
    const int rows = shown ? selection->displayWindow()->table()->model()->rowCount() : 0;

    bool reported = false;
    const double reportMs =
        Milliseconds([&] { reported = RunReport(folder, "LEAGUE.REC", ReportSelection{}, kToday, {}).ok(); });
    const long reportMb = PeakResidentMb();

    selection.reset();
    const auto opening = [&](auto make) {
        const double ms = Milliseconds([&] { make()->show(); });
        return std::pair{ms, PeakResidentMb()};
    };
    std::unique_ptr<QDialog> window;
    const auto [rosterMs, rosterMb] = opening([&] {
        window = std::make_unique<gui::PlayerRosterWindow>(folder, main.state(), kToday, &main);
        return window.get();
    });
    const auto [scoresMs, scoresMb] = opening([&] {
        window = std::make_unique<gui::ScoresHandicapsWindow>(folder, main.state(), kToday, &main);
        return window.get();
    });
    gui::PlayerFindBox* scoresFind = static_cast<gui::ScoresHandicapsWindow*>(window.get())->playerFindBox();
    const double scoresFindMs = Milliseconds([&] { TypeIntoFindBox(scoresFind); });
    const double scoresUnfindMs = Milliseconds([&] { scoresFind->clear(); });
    window.reset();

    std::printf("%d players:\n", count);
    std::printf("  main window with its list            %5.0f ms, peak resident %4ld MB\n", mainMs, mainMb);
    std::printf("  its find box: 5 letters typed       %5.0f ms, emptied %.0f ms\n", findMs, unfindMs);
    std::printf("  \"Select Tournament Sort \"           %5.0f ms\n", sortMs);
    std::printf("  Standard listing in the display window %3.0f ms, peak resident %4ld MB, %d rows%s\n",
                displayMs, displayMb, rows, shown ? "" : " (not shown)");
    std::printf("  the same listing in the core alone   %5.0f ms, peak resident %4ld MB%s\n", reportMs,
                reportMb, reported ? "" : " (failed)");
    std::printf("  \"Add/Edit Player\" with its list      %5.0f ms, peak resident %4ld MB\n", rosterMs,
                rosterMb);
    std::printf("  \"Display/Edit Scores and Handicaps\" %5.0f ms, peak resident %4ld MB\n", scoresMs,
                scoresMb);
    std::printf("  its find box: 5 letters typed       %5.0f ms, emptied %.0f ms\n", scoresFindMs,
                scoresUnfindMs);
    return shown && reported ? 0 : 1;
}
