/*
 * Adapts a display grid to Qt's table views by shifting rows: model row 0 is grid row 1, while
 * grid row 0 feeds the headings. The grid is held by reference, so it must outlive the model.
 */
#include "gui/reports/display_grid_model.h"

#include "gui/common/text.h"

namespace quorvel::gui {

DisplayGridModel::DisplayGridModel(const DisplayGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid)
{
}

int DisplayGridModel::rowCount(const QModelIndex& parent) const
{
    // A grid of 13 rows gives 12 here, and an empty one gives 0 instead of -1. A valid parent has
    // no rows, because the table is flat.
    return parent.isValid() ? 0 : std::max(0, grid_.RowCount() - 1);
}

int DisplayGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kGridColumns;
}

QVariant DisplayGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() + 1 >= grid_.RowCount()) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
            return FromRecordText(grid_.Cell(index.row() + 1, index.column()));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant DisplayGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kGridColumns) {
        return {};
    }
    // Most reports keep the usual headings; a few (Skins) write their own into row 0.
    if (role == Qt::DisplayRole) {
        return FromRecordText(grid_.Cell(0, section));
    }
    return {};
}

void DisplayGridModel::Refresh()
{
    // The empty reset pair makes attached views drop what they hold and ask again for counts,
    // headings and cells.
    beginResetModel();
    endResetModel();
}

}  // namespace quorvel::gui
