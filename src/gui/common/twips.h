#pragma once

#include <QMargins>
#include <QSize>

class QWidget;

namespace quorvel::gui {

// Window arrangements are planned in twips (1440 to the inch) for a small 8-point system font, where
// one pixel is 15 twips and a line of text 13 pixels high. These turn such a measure into pixels for
// the font the widget really uses, so that a larger font (or a high-DPI screen, whose fonts grow with
// it) gets a proportionally larger arrangement and nothing is clipped.
int Twips(const QWidget* widget, int twips);
QSize Twips(const QWidget* widget, int width, int height);

// Layout margins of `sides` twips at the left and right and `topAndBottom` twips above and below.
QMargins TwipsMargins(const QWidget* widget, int sides, int topAndBottom);

}  // namespace quorvel::gui
