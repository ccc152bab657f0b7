#include "gui/common/player_find_box.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QListView>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace quorvel::gui {

PlayerFindBox::PlayerFindBox(QListWidget* list, const QString& objectName, QWidget* parent)
    : QLineEdit(parent), list_(list)
{
    setObjectName(objectName);
    setPlaceholderText(u"Find a player"_s);
    setClearButtonEnabled(true);
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    setVisible(false);

    list_->setUniformItemSizes(true);
    list_->viewport()->installEventFilter(this);
    connect(this, &QLineEdit::textChanged, this, &PlayerFindBox::Apply);
}

int PlayerFindBox::VisibleRows() const
{
    const int rowHeight = list_->count() > 0 ? list_->sizeHintForRow(0) : 0;
    if (rowHeight <= 0) {
        return 0;
    }
    return list_->viewport()->height() / rowHeight;
}

void PlayerFindBox::Refresh()
{
    const bool needed = list_->count() > VisibleRows();
    if (!needed && !text().isEmpty()) {
        clear();  // shows every line again
    }
    setVisible(needed);
    Apply();
}

void PlayerFindBox::Apply()
{
    const QString wanted = text().trimmed();
    list_->setUpdatesEnabled(false);
    for (int row = 0; row < list_->count(); ++row) {
        const bool shown = wanted.isEmpty() || list_->item(row)->text().contains(wanted, Qt::CaseInsensitive);
        list_->setRowHidden(row, !shown);
    }
    list_->setUpdatesEnabled(true);
}

void PlayerFindBox::GoToFirstFound()
{
    for (int row = 0; row < list_->count(); ++row) {
        if (!list_->isRowHidden(row)) {
            list_->setFocus();
            list_->setCurrentRow(row, QItemSelectionModel::NoUpdate);
            list_->scrollToItem(list_->item(row));
            return;
        }
    }
}

bool PlayerFindBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_->viewport() && event->type() == QEvent::Resize) {
        Refresh();
    }
    return QLineEdit::eventFilter(watched, event);
}

void PlayerFindBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Down:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            GoToFirstFound();
            return;
        case Qt::Key_Escape:
            if (!text().isEmpty()) {
                clear();
                return;
            }
            break;
        default:
            break;
    }
    QLineEdit::keyPressEvent(event);
}

void UniformRows(QComboBox* list)
{
    if (auto* view = qobject_cast<QListView*>(list->view())) {
        view->setUniformItemSizes(true);
    }
}

}  // namespace quorvel::gui
