#include "gui/common/list_highlight.h"

#include <QEvent>
#include <QListWidget>

namespace quorvel::gui {

ListHighlight::ListHighlight(QListWidget* list, Chosen chosen)
    : QObject(list), list_(list), chosen_(std::move(chosen))
{
    connect(list_, &QListWidget::currentItemChanged, this, &ListHighlight::Moved);
    list_->installEventFilter(this);
}

void ListHighlight::Set(QListWidgetItem* item)
{
    setting_ = true;
    list_->setCurrentItem(item);
    if (item == nullptr) {
        list_->clearSelection();
    }
    setting_ = false;
}

void ListHighlight::Moved(QListWidgetItem* current, QListWidgetItem* previous)
{
    if (setting_) {
        return;
    }
    if (focusing_) {
        Set(previous);
        return;
    }
    chosen_(current, previous);
}

bool ListHighlight::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != list_ || (event->type() != QEvent::KeyPress && event->type() != QEvent::FocusIn)) {
        return false;
    }
    // The list handles the event here, with a note of what it is, and no one else sees it again.
    bool& marker = event->type() == QEvent::KeyPress ? keyPressed_ : focusing_;
    marker = true;
    const bool handled = static_cast<QObject*>(list_)->event(event);
    marker = false;
    return handled;
}

}  // namespace quorvel::gui
