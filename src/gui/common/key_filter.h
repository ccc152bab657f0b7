#pragma once

#include <QObject>

#include "core/entry/key_filter.h"

class QLineEdit;

namespace quorvel::gui {

// Applies the program's keyboard filter to a typed entry box: refused keys are dropped with a beep,
// letters become upper case where the mode says so, typing replaces the character after the cursor,
// and Enter is swallowed. The box only says which mode it has.
void ApplyKeyFilter(QLineEdit* box, KeyMode mode);

class KeyFilterGuard : public QObject {
    Q_OBJECT

public:
    KeyFilterGuard(QLineEdit* box, KeyMode mode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* box_;
    KeyMode mode_;
    bool resending_ = false;
};

}  // namespace quorvel::gui
