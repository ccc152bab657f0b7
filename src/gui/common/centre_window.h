#pragma once

#include <QSize>

class QWidget;

namespace quorvel::gui {

// Puts the window in the middle of the screen it is on (the available area, without panels).
void CentreWindow(QWidget* window);

// Puts the window beside `anchor` on the anchor's screen: to its right when there is room, else to its
// left, else on the side with more room; its top level with the anchor's, and all of it on the screen.
void PlaceBeside(QWidget* window, const QWidget* anchor);

// The width a window needs for its title bar to show the whole caption, in the desktop's font in
// bold as most desktops draw it, beside the window's icon and its buttons.
int TitleBarWidth(const QWidget* window);

// Fixes the window at the size its layout asks for (and at least `atLeast`), wide enough for its
// caption, then centres it.
void FixSizeAndCentre(QWidget* window, QSize atLeast = {});

}  // namespace quorvel::gui
