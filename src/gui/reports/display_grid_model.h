#pragma once

#include <QAbstractTableModel>

#include "core/reports/display_grid.h"

namespace quorvel::gui {

// The display grid as a table model: the grid's row 0 gives the column headings, rows 1 up the
// table's rows, the cells read as they are needed (no item per cell, so a field of thousands opens at
// once). Left-aligned like the grid, read-only.
class DisplayGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    DisplayGridModel(const DisplayGrid& grid, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The grid was written to: everything is read again.
    void Refresh();

private:
    const DisplayGrid& grid_;
};

}  // namespace quorvel::gui
