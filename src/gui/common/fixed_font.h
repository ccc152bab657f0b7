#pragma once

#include <QFont>

class QWidget;

namespace quorvel::gui {

// The desktop's fixed-pitch font at the size of the widget's own font, for lists laid out in columns.
QFont FixedPitchFont(const QWidget* widget);

}  // namespace quorvel::gui
