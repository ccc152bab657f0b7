#pragma once

class QLayout;
class QWidget;

namespace quorvel::gui {

class TipLine;

// Lays the window out as its body with the tip line below it, the line running edge to edge along
// the bottom of the window.
void LayOutAboveTipLine(QWidget* window, QLayout* body, TipLine* tipLine);

}  // namespace quorvel::gui
