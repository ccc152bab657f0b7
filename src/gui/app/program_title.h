#pragma once

#include <QString>

namespace quorvel::gui {

// The program's title line, shown on the main window's title panel: "QUORVEL  Ver 2".
QString ProgramTitleText();

}  // namespace quorvel::gui
