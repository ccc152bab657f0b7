#pragma once

class QWidget;

namespace quorvel::gui {

// Puts the window in the middle of the screen it is on (the available area, without panels).
void CentreWindow(QWidget* window);

// Puts the window beside `anchor` on the anchor's screen: to its right when there is room, else to its
// left, else on the side with more room; its top level with the anchor's, and all of it on the screen.
void PlaceBeside(QWidget* window, const QWidget* anchor);

// Fixes the window at the size its layout asks for, then centres it.
void FixSizeAndCentre(QWidget* window);

}  // namespace quorvel::gui
