#pragma once

#include <QIcon>
#include <QString>

namespace quorvel::gui {

// One of the program's pictures by its base name ("logo", "help", ...), drawn from its SVG resource.
QIcon ProgramIcon(const QString& name);

// Makes the compiled-in resources (pictures, help pages) available; safe to call more than once.
void EnsureResources();

}  // namespace quorvel::gui
