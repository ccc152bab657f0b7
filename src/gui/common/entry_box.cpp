/*
 * Builds a line edit with two limits: the key filter looks at key presses, while the maximum
 * length also cuts pasted text.
 */
#include "gui/common/entry_box.h"

#include <QLineEdit>

#include "gui/common/key_filter.h"

namespace quorvel::gui {

QLineEdit* EntryBox(QWidget* parent, const QString& objectName, int maxLength, KeyMode mode)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setMaxLength(maxLength);
    ApplyKeyFilter(box, mode);
    return box;
}

}  // namespace quorvel::gui
