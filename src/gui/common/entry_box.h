#pragma once

#include <QString>

#include "core/entry/key_filter.h"

class QLineEdit;
class QWidget;

namespace quorvel::gui {

// A box the user types into: the object name tests and tips find it by, at most `maxLength`
// characters, and the keyboard filter of `mode`. The window sizes it.
QLineEdit* EntryBox(QWidget* parent, const QString& objectName, int maxLength, KeyMode mode);

}  // namespace quorvel::gui
