/*
 * Opens help on F1 from any widget of the application while the owner window is visible. One help
 * window is created on first use and then shared by the key and the contents command.
 */
#include "gui/app/help_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "gui/app/help_window.h"

namespace quorvel::gui {

HelpKey::HelpKey(QWidget* owner) : QObject(owner), owner_(owner)
{
    qApp->installEventFilter(this);
}

HelpWindow* HelpKey::helpWindow() const
{
    return help_;
}

// The help window, made for `window` the first time it is asked for.
HelpWindow* HelpKey::Help(QWidget* window)
{
    if (help_ == nullptr) {
        help_ = new HelpWindow(window);
    }
    return help_;
}

void HelpKey::ShowContents()
{
    HelpWindow* help = Help(owner_);
    // The help window may have been made for another window by an earlier F1.
    help->BelongTo(owner_);
    help->ShowContents();
}

void HelpKey::CloseHelp()
{
    if (help_ != nullptr) {
        help_->close();
    }
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event)
{
    // The widget test must come before the cast, as an application filter also sees objects that
    // are not widgets.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        watched->isWidgetType() && owner_->isVisible()) {
        QWidget* window = static_cast<QWidget*>(watched)->window();
        HelpWindow* help = Help(window);
        // F1 inside the help window is swallowed without changing the page.
        if (window != help) {
            help->ShowPageOver(window);
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quorvel::gui
