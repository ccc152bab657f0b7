/*
 * Sets up a framed label that its parent owns and deletes.
 */
#include "gui/common/display_panel.h"

#include <QLabel>

namespace quorvel::gui {

QLabel* DisplayPanel(QWidget* parent, const QString& objectName)
{
    auto* panel = new QLabel(parent);
    panel->setObjectName(objectName);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The default, AutoText, would render a value that looks like HTML.
    panel->setTextFormat(Qt::PlainText);
    return panel;
}

}  // namespace quorvel::gui
