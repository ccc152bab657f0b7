#pragma once

#include <filesystem>

class QCoreApplication;

namespace quorvel::gui {

// The desktop program's name, icon and command line: `quorvel [--data-dir DIR]`. Returns the data
// folder to open; --help, --version and usage errors are answered here and end the program.
std::filesystem::path SetUpProgram(QCoreApplication& application);

}  // namespace quorvel::gui
