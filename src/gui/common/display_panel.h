#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace quorvel::gui {

// A sunken panel that shows a value the user reads but does not type into, by the object name tests
// and tips find it by. Its text is shown as it is, never as markup; the window sizes it.
QLabel* DisplayPanel(QWidget* parent, const QString& objectName);

}  // namespace quorvel::gui
