/*
 * Stacks a window's body above its tip line without gaps; the window must not have a layout yet.
 */
#include "gui/common/tip_line_layout.h"

#include <QVBoxLayout>

#include "gui/common/tip_line.h"

namespace quorvel::gui {

void LayOutAboveTipLine(QWidget* window, QLayout* body, TipLine* tipLine)
{
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addLayout(body);
    outer->addWidget(tipLine);
}

}  // namespace quorvel::gui
