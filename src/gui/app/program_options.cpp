#include "gui/app/program_options.h"

#include <QApplication>
#include <QCommandLineParser>

#include "core/data/data_folder.h"
#include "gui/common/icons.h"
#include "gui/common/report_font.h"

using namespace Qt::StringLiterals;

namespace quorvel::gui {

std::filesystem::path SetUpProgram(QCoreApplication& application)
{
    // No display name: the desktop would add it to every caption (" - Quorvel") and cut captions
    // that fit on their own. A message box without a title shows the program's name.
    QCoreApplication::setApplicationName(u"Quorvel"_s);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(QUORVEL_VERSION));
    QGuiApplication::setDesktopFileName(u"quorvel"_s);
    QGuiApplication::setWindowIcon(ProgramIcon(u"logo"_s));
    RegisterReportFont();

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Quorvel: scores, handicaps and competitions of a golf league."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataDir(
        u"data-dir"_s, u"Data folder (default: $XDG_DATA_HOME/quorvel or ~/.local/share/quorvel)."_s,
        u"DIR"_s);
    parser.addOption(dataDir);
    parser.process(application);  // answers --help and --version, and exits on a usage error

    if (parser.isSet(dataDir)) {
        return std::filesystem::path(parser.value(dataDir).toStdString());
    }
    return DataFolder::DefaultLocation();
}

}  // namespace quorvel::gui
