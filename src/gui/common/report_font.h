#pragma once

#include <QFont>

class QWidget;

namespace quorvel::gui {

// The fixed-pitch font the program carries with it (DejaVu Sans Mono, regular and bold) for all text
// laid out in columns: the report display grid, the printed reports and the player lists. Being part
// of the program, it makes a report look the same and line up on every machine, whatever fonts the
// desktop has or calls "monospace".
QFont ReportFont(double points);

// The report font at the size of the widget's own font.
QFont ReportFont(const QWidget* widget);

// Adds the bundled faces to Qt's font database; the program does it at start-up, and the first
// ReportFont() does it when nothing did before.
void RegisterReportFont();

}  // namespace quorvel::gui
