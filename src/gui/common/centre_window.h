#pragma once

class QWidget;

namespace quorvel::gui {

// Puts the window in the middle of the screen it is on (the available area, without panels).
void CentreWindow(QWidget* window);

// Fixes the window at the size its layout asks for, then centres it.
void FixSizeAndCentre(QWidget* window);

}  // namespace quorvel::gui
