#pragma once

#include <QDialog>

#include "core/reports/display_grid.h"

class QPushButton;
class QTableWidget;

namespace quorvel::gui {

// The report on screen: a read-only grid of six columns under the caption the report gave. The grid
// is prepared once, when the window opens, for the players the competition had then; a report shown
// while the window is still open writes over the same grid. Not modal; closing it brings the window
// it was opened from back to the front.
class DisplayWindow : public QDialog {
    Q_OBJECT

public:
    DisplayWindow(int playerCount, QWidget* parent);

    // The grid the next report writes to; call ShowReport after it has.
    DisplayGrid& grid() { return grid_; }
    // Shows the caption and every row the grid has, and brings the window up.
    void ShowReport();

    QTableWidget* table() const { return table_; }
    QPushButton* exitButton() const { return exit_; }

    // Esc, "E&xit" and closing the window all end here.
    void done(int result) override;

private:
    void BringBackOpener();

    DisplayGrid grid_;
    QTableWidget* table_ = nullptr;
    QPushButton* exit_ = nullptr;
};

}  // namespace quorvel::gui
