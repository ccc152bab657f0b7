#pragma once

#include <QDialog>

#include "core/reports/display_grid.h"
#include "gui/reports/report_saving.h"

class QFrame;
class QHBoxLayout;
class QPushButton;
class QTableView;

namespace quorvel::gui {

class DisplayGridModel;
class TipLine;

// The report on screen: a read-only grid of six columns under the caption the report gave. The grid
// is prepared once, when the window opens, for the players the competition had then; a report shown
// while the window is still open writes over the same grid. Not modal; it opens beside the window it
// was opened from, and closing it brings that window back to the front. It can be resized and
// maximised (the grid grows with it), copies the selected rows, previews the printed pages and saves
// the report as a PDF, CSV or web page.
class DisplayWindow : public QDialog {
    Q_OBJECT

public:
    DisplayWindow(int playerCount, QWidget* parent);
    ~DisplayWindow() override;

    // The grid the next report writes to; call ShowReport after it has.
    DisplayGrid& grid() { return grid_; }
    // Shows the caption and every row the grid has, and brings the window up.
    void ShowReport();
    // The report shown, for Preview and Save As: its printed form and the parts of its file name (the
    // grid is this window's own).
    void SetSavable(SavableReport report);

    // "&Copy": the selected rows, or every row when none is selected, as lines of tab-separated cells.
    void CopyRows();

    QTableView* table() const { return table_; }
    QPushButton* copyButton() const { return copy_; }
    QPushButton* previewButton() const { return preview_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* exitButton() const { return exit_; }
    TipLine* tipLine() const { return tipLine_; }

    // Esc, "E&xit" and closing the window all end here.
    void done(int result) override;

private:
    QFrame* BuildGridPanel(int playerCount);
    void SizeTheGrid(int playerCount);
    QHBoxLayout* BuildButtons();
    void OpenAtPlannedSize();
    void SaveAs();
    void BringBackOpener();

    DisplayGrid grid_;
    SavableReport savable_;
    DisplayGridModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* preview_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* exit_ = nullptr;
    TipLine* tipLine_ = nullptr;
    QSize plannedTable_;  // all six columns and 12 rows
    int rowHeight_ = 0;
    int headerHeight_ = 0;
};

}  // namespace quorvel::gui
