// quorvel: the desktop program. Builds the application and shows the start-up window.

#include <QApplication>

#include "core/data/atomic_file.h"
#include "gui/app/program_options.h"
#include "gui/app/startup_window.h"

int main(int argc, char** argv)
{
    quorvel::IgnoreFileSizeSignal();
    QApplication application(argc, argv);
    quorvel::gui::StartupWindow startup(quorvel::gui::SetUpProgram(application));
    startup.show();
    return QApplication::exec();
}
