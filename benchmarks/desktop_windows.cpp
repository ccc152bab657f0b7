// quorvel-desktop-timing FOLDER: how long the desktop windows take to open on LEAGUE.REC of a data
// folder that quorvel-bench-league made, and the most memory the program held, on the platform Qt is
// given (QT_QPA_PLATFORM=offscreen without a display).

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/data/competition_file.h"
#include "core/data/data_files.h"
#include "core/data/folder_lock.h"
#include "gui/app/main_window.h"
#include "gui/competitions/selection_window.h"
#include "gui/reports/display_window.h"

namespace {

// The peak resident memory of the process in MB.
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

template <class Step>
double Milliseconds(Step&& step)
{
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

    std::unique_ptr<gui::SelectionWindow> selection;
    const double sortMs = Milliseconds([&] {
        selection =
            std::make_unique<gui::SelectionWindow>(folder, main.state(), CalendarDate{2026, 12, 23}, &main);
        selection->show();
    });
    const double displayMs = Milliseconds([&] { selection->continueButton()->click(); });
    const bool shown = selection->displayWindow() != nullptr && selection->displayWindow()->isVisible();

    std::printf(
        "%d players: main window with its list %.0f ms, \"Select Tournament Sort \" %.0f ms, "
        "Standard listing in the display window %.0f ms%s; peak resident %ld MB\n",
        count, mainMs, sortMs, displayMs, shown ? "" : " (not shown)", PeakResidentMb());
    return 0;
}
