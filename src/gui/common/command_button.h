#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace quorvel::gui {

// A command button of a window: its caption, the object name tests and tips find it by, at least
// `widthTwips` by `heightTwips` (more where a larger font needs it), and never pressed by Enter, which
// belongs to the typing in the boxes.
QPushButton* CommandButton(QWidget* parent, const QString& caption, const QString& objectName, int widthTwips,
                           int heightTwips);

}  // namespace quorvel::gui
