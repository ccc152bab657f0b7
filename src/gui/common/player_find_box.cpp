/*
 * Filters the rows of a list view by the text typed into a line edit. Refresh compares the model's
 * row count with the rows that fit and shows or hides the box, then Apply hides the rows that do
 * not match. Typing reaches Apply through textChanged, while Down and Enter go to GoToFirstFound.
 * The owner calls Refresh after filling the list, because new rows alone trigger nothing here.
 */
#include "gui/common/player_find_box.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QListView>
#include <QListWidget>
#include <QStandardItemModel>
#include <vector>

using namespace Qt::StringLiterals;

namespace quorvel::gui {

PlayerFindBox::PlayerFindBox(QListWidget* list, const QString& objectName, QWidget* parent)
    : PlayerFindBox(list, nullptr, objectName, parent)
{
    // How many rows fit depends on the list's height, so each resize has to decide again whether
    // the box is needed. A drop-down needs no filter, since its limit is maxVisibleItems.
    view_->viewport()->installEventFilter(this);
}

// The drop-down's view must be a QListView, as a QComboBox's own is, because the shared
// constructor uses the cast result at once.
PlayerFindBox::PlayerFindBox(QComboBox* dropDown, const QString& objectName, QWidget* parent)
    : PlayerFindBox(qobject_cast<QListView*>(dropDown->view()), dropDown, objectName, parent)
{
}

PlayerFindBox::PlayerFindBox(QListView* view, QComboBox* dropDown, const QString& objectName, QWidget* parent)
    : QLineEdit(parent), view_(view), dropDown_(dropDown)
{
    setObjectName(objectName);
    setPlaceholderText(u"Find a player"_s);
    setClearButtonEnabled(true);
    QSizePolicy policy = sizePolicy();
    // Showing or hiding the box must not change the list's height: a resize of the list calls
    // Refresh, which shows or hides the box.
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    setVisible(false);

    view_->setUniformItemSizes(true);
    connect(this, &QLineEdit::textChanged, this, &PlayerFindBox::Apply);
}

int PlayerFindBox::RowCount() const
{
    return view_->model()->rowCount(view_->rootIndex());
}

int PlayerFindBox::VisibleRows() const
{
    if (dropDown_ != nullptr) {
        return dropDown_->maxVisibleItems();
    }
    // One row's height stands for all, as the rows are uniform. A viewport 200 pixels high with
    // rows of 16 gives 12, so 12 players need no box and 13 do. An empty list gives 0 and needs
    // none either.
    const int rowHeight = RowCount() > 0 ? view_->sizeHintForRow(0) : 0;
    if (rowHeight <= 0) {
        return 0;
    }
    return view_->viewport()->height() / rowHeight;
}

void PlayerFindBox::Refresh()
{
    // The model's count includes the rows hidden by the filter, so the box does not vanish when
    // typing narrows the list.
    const bool needed = RowCount() > VisibleRows();
    if (!needed && !text().isEmpty()) {
        // Text left in a hidden box would keep rows hidden with no way for the user to bring them
        // back.
        clear();  // shows every line again
    }
    setVisible(needed);
    // Needed even when the text is unchanged, since textChanged is not sent then and the new rows
    // have not been filtered.
    Apply();
}

void PlayerFindBox::Apply()
{
    // Spaces around the text do not count, and a box holding only spaces finds every row.
    const QString wanted = text().trimmed();
    const QAbstractItemModel* model = view_->model();
    const int rows = RowCount();
    std::vector<bool> found(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        const QString line = model->index(row, view_->modelColumn(), view_->rootIndex()).data().toString();
        found[static_cast<std::size_t>(row)] = wanted.isEmpty() || line.contains(wanted, Qt::CaseInsensitive);
    }
    view_->setUpdatesEnabled(false);
    // The arrow keys and typed letters of a closed drop-down list pass over the players not found.
    if (auto* items =
            dropDown_ != nullptr ? qobject_cast<QStandardItemModel*>(dropDown_->model()) : nullptr) {
        for (int row = 0; row < rows; ++row) {
            QStandardItem* item = items->item(row, dropDown_->modelColumn());
            // Each change of an item makes the model announce it, so items already in the right
            // state are left alone.
            if (item != nullptr && item->isEnabled() != found[static_cast<std::size_t>(row)]) {
                item->setEnabled(found[static_cast<std::size_t>(row)]);
            }
        }
    }
    for (int row = 0; row < rows; ++row) {
        view_->setRowHidden(row, !found[static_cast<std::size_t>(row)]);
    }
    view_->setUpdatesEnabled(true);
    // Laid out again at once: left for later, a list whose hidden lines come back paints thousands of
    // lines at the next paint.
    view_->doItemsLayout();
}

void PlayerFindBox::GoToFirstFound()
{
    const int rows = RowCount();
    for (int row = 0; row < rows; ++row) {
        // With rows 0 to 4 hidden, row 5 is taken. When no row was found the loop ends and nothing
        // moves.
        if (view_->isRowHidden(row)) {
            continue;
        }
        const QModelIndex found = view_->model()->index(row, view_->modelColumn(), view_->rootIndex());
        if (dropDown_ != nullptr) {
            // Opening the list makes the drop-down's own current item the current row, so the
            // found row is set afterwards.
            dropDown_->showPopup();
            view_->setCurrentIndex(found);
        } else {
            // The line is found while the keys are still here, so that the list's window takes it as
            // a move by key; then the keys go on in the list.
            view_->selectionModel()->setCurrentIndex(found, QItemSelectionModel::NoUpdate);
            view_->setFocus();
        }
        view_->scrollTo(found);
        return;
    }
}

// The event is only watched, and goes on to the list after Refresh.
bool PlayerFindBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_->viewport() && event->type() == QEvent::Resize) {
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
            // The key stops here, so Enter does not also press a dialog's default button.
            GoToFirstFound();
            return;
        case Qt::Key_Escape:
            // The first Esc empties the box; with the box already empty, Esc goes on to QLineEdit
            // like other keys.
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
