#pragma once

class QWidget;

namespace quorvel::gui {

// Puts the window in the middle of the screen it is on (the available area, without panels).
void CentreWindow(QWidget* window);

}  // namespace quorvel::gui
