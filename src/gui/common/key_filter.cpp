#include "gui/common/key_filter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "gui/common/beep.h"

namespace quorvel::gui {

namespace {

// The character code a key press types, or 0 for keys that type nothing (arrows, shortcuts, Tab,
// which moves the focus before any box sees it).
int TypedCode(const QKeyEvent& key)
{
    switch (key.key()) {
        case Qt::Key_Backspace:
            return kBackspaceKey;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return kEnterKey;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
        case Qt::Key_Escape:
            return 0;
        default:
            break;
    }
    if ((key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        return 0;
    }
    const QString text = key.text();
    if (text.isEmpty() || text.at(0).unicode() < 32) {
        return 0;
    }
    return text.at(0).unicode();
}

}  // namespace

void ApplyKeyFilter(QLineEdit* box, KeyMode mode)
{
    box->installEventFilter(new KeyFilterGuard(box, mode));
}

KeyFilterGuard::KeyFilterGuard(QLineEdit* box, KeyMode mode) : QObject(box), box_(box), mode_(mode) {}

bool KeyFilterGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != box_ || event->type() != QEvent::KeyPress || resending_) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const int code = TypedCode(*key);
    if (code == 0) {
        return false;
    }
    const KeyOutcome outcome = KeyFilter(mode_, code, box_->hasSelectedText());
    if (outcome.beep) {
        Beep();
    }
    if (outcome.key == 0) {
        return true;
    }
    if (outcome.overtype && box_->cursorPosition() < box_->text().size()) {
        box_->setSelection(box_->cursorPosition(), 1);
    }
    if (outcome.key == code) {
        return false;
    }
    // The key was changed (made upper case): type the changed character instead.
    QKeyEvent changed(QEvent::KeyPress, key->key(), key->modifiers(), QString(QChar(outcome.key)));
    resending_ = true;
    QCoreApplication::sendEvent(box_, &changed);
    resending_ = false;
    return true;
}

}  // namespace quorvel::gui
