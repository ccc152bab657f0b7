/*
 * Builds a push button, taking the larger of the requested size and the button's own minimum in
 * each direction.
 */
#include "gui/common/command_button.h"

#include <QPushButton>

#include "gui/common/twips.h"

namespace quorvel::gui {

QPushButton* CommandButton(QWidget* parent, const QString& caption, const QString& objectName, int widthTwips,
                           int heightTwips)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setMinimumSize(Twips(parent, widthTwips, heightTwips).expandedTo(button->minimumSizeHint()));
    // Inside a dialog, push buttons are auto-default unless told otherwise.
    button->setAutoDefault(false);
    return button;
}

}  // namespace quorvel::gui
