#pragma once

#include <QSize>

class QWidget;

namespace quorvel::gui {

// Puts the window in the middle of the screen it is on (the available area, without panels).
void CentreWindow(QWidget* window);

// The width a window needs for its title bar to show the whole caption, in the desktop's font in
// bold as most desktops draw it, beside the window's icon and its buttons.
int TitleBarWidth(const QWidget* window);

// Fixes the window at the size its layout asks for (and at least `atLeast`), wide enough for its
// caption, then centres it.
void FixSizeAndCentre(QWidget* window, QSize atLeast = {});

}  // namespace quorvel::gui
