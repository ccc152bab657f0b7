#include "gui/common/list_highlight.h"

#include <QEvent>
#include <QKeyEvent>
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

// With no line highlighted the list starts above its first line: End goes to the last line and
// PageDown to the last line of the first page, where the list itself would go to the first line.
bool ListHighlight::MoveFromNobody(int key)
{
    if (list_->currentItem() != nullptr || list_->count() == 0 ||
        (key != Qt::Key_End && key != Qt::Key_PageDown)) {
        return false;
    }
    QListWidgetItem* target = list_->item(list_->count() - 1);
    if (key == Qt::Key_PageDown) {
        if (QListWidgetItem* bottom = list_->itemAt(0, list_->viewport()->height() - 1)) {
            target = bottom;
        }
    }
    list_->setCurrentItem(target);
    return true;
}

bool ListHighlight::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != list_ || (event->type() != QEvent::KeyPress && event->type() != QEvent::FocusIn)) {
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier) {
            keyPressed_ = true;
            const bool moved = MoveFromNobody(key->key());
            keyPressed_ = false;
            if (moved) {
                return true;
            }
        }
    }
    // The list handles the event here, with a note of what it is, and no one else sees it again.
    bool& marker = event->type() == QEvent::KeyPress ? keyPressed_ : focusing_;
    marker = true;
    const bool handled = static_cast<QObject*>(list_)->event(event);
    marker = false;
    return handled;
}

}  // namespace quorvel::gui
