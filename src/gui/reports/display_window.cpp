#include "gui/reports/display_window.h"

#include <QAction>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/reports/grid_csv.h"
#include "gui/common/centre_window.h"
#include "gui/common/command_button.h"
#include "gui/common/report_font.h"
#include "gui/common/text.h"
#include "gui/common/tip_line.h"
#include "gui/common/tip_line_layout.h"
#include "gui/common/twips.h"
#include "gui/reports/display_grid_model.h"

using namespace Qt::StringLiterals;

namespace quorvel::gui {

DisplayWindow::DisplayWindow(int playerCount, QWidget* parent) : QDialog(parent), grid_(playerCount)
{
    setObjectName(u"displayWindow"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(TwipsMargins(this, 120, 120));
    body->addWidget(BuildGridPanel(playerCount), 1);
    body->addLayout(BuildButtons());
    tipLine_ = new TipLine(this);
    LayOutAboveTipLine(this, body, tipLine_);

    savable_.grid = [this] { return std::optional<DisplayGrid>(grid_); };
    ShowReport();
    OpenAtPlannedSize();
}

// The raised panel around the table of the grid.
QFrame* DisplayWindow::BuildGridPanel(int playerCount)
{
    auto* panel = new QFrame(this);
    panel->setObjectName(u"gridPanel"_s);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    model_ = new DisplayGridModel(grid_, this);
    table_ = new QTableView(panel);
    table_->setObjectName(u"reportGrid"_s);
    table_->setModel(model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setHighlightSections(false);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table_->setWordWrap(false);
    // The arrow keys move about the grid; Tab goes on to the buttons, however long the report.
    table_->setTabKeyNavigation(false);
    SizeTheGrid(playerCount);

    auto* panelLayout = new QVBoxLayout(panel);
    const int inset = Twips(this, 60);
    panelLayout->setContentsMargins(inset, inset, inset, inset);
    panelLayout->addWidget(table_);
    return panel;
}

// Columns and rows of fixed sizes, so that a grid of any length lays out without measuring a cell.
// Column widths follow the planned arrangement, but never less than the fixed-pitch text needs: the
// name column holds a blank and 27 characters, the figures up to four, and the two places a blank
// and the largest place of the field (" 12", " 300"). The table starts at the size of all six
// columns and 12 rows.
void DisplayWindow::SizeTheGrid(int playerCount)
{
    const QFont fixed = ReportFont(this);
    table_->setFont(fixed);
    table_->horizontalHeader()->setFont(fixed);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const QFontMetrics metrics(fixed);
    const int place = std::max(3, 1 + static_cast<int>(QString::number(playerCount).size()));
    const std::array<int, kGridColumns> characters = {place, place, 28, 4, 3, 4};
    int width = 0;
    for (int column = 0; column < kGridColumns; ++column) {
        const int pixels = std::max(Twips(this, kGridColumnTwips[column]),
                                    metrics.horizontalAdvance(QString(characters[column] + 1, u'0')));
        table_->setColumnWidth(column, pixels);
        width += pixels;
    }
    // A wider window gives the room to the names.
    table_->horizontalHeader()->setSectionResizeMode(kPlayerColumn, QHeaderView::Stretch);
    // The header never makes a row lower than its own minimum, whatever is asked.
    rowHeight_ = std::max(
        {Twips(this, kGridRowTwips), metrics.height() + 2, table_->verticalHeader()->minimumSectionSize()});
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(rowHeight_);
    headerHeight_ = std::max(Twips(this, kGridHeadingRowTwips), metrics.height() + 4);
    table_->horizontalHeader()->setFixedHeight(headerHeight_);
    const int scrollBar = table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    plannedTable_ = QSize(width + scrollBar + 2 * table_->frameWidth(),
                          headerHeight_ + 12 * rowHeight_ + 2 * table_->frameWidth());
    table_->setFixedSize(plannedTable_);
}

// "&Copy", "Pre&view", "Save &As..." and "E&xit", centred under the grid; Ctrl+C copies too.
QHBoxLayout* DisplayWindow::BuildButtons()
{
    copy_ = CommandButton(this, u"&Copy"_s, u"copyButton"_s, 1095, 375);
    preview_ = CommandButton(this, u"Pre&view"_s, u"previewButton"_s, 1095, 375);
    save_ = CommandButton(this, u"Save &As..."_s, u"saveButton"_s, 1095, 375);
    exit_ = CommandButton(this, u"E&xit"_s, u"exitButton"_s, 1095, 375);
    preview_->setEnabled(false);
    connect(copy_, &QPushButton::clicked, this, &DisplayWindow::CopyRows);
    connect(preview_, &QPushButton::clicked, this, [this] { PreviewReport(this, savable_); });
    connect(save_, &QPushButton::clicked, this, &DisplayWindow::SaveAs);
    connect(exit_, &QPushButton::clicked, this, &DisplayWindow::close);
    auto* copyKeys = new QAction(this);
    copyKeys->setShortcut(QKeySequence::Copy);
    addAction(copyKeys);
    connect(copyKeys, &QAction::triggered, this, &DisplayWindow::CopyRows);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {copy_, preview_, save_, exit_}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    return buttons;
}

// The size the layout asks for with the grid at its planned size is where the window starts; from
// there the grid follows the window. It opens beside the window it was opened from.
void DisplayWindow::OpenAtPlannedSize()
{
    adjustSize();
    const QSize start = size();
    table_->setMinimumSize(plannedTable_.width() / 2, headerHeight_ + 3 * rowHeight_);
    table_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(start);
    if (parentWidget() != nullptr) {
        PlaceBeside(this, parentWidget()->window());
    } else {
        CentreWindow(this);
    }
}

DisplayWindow::~DisplayWindow()
{
    // The table and its model read the grid, which goes before the window's children would.
    delete table_;
    delete model_;
}

void DisplayWindow::ShowReport()
{
    setWindowTitle(FromRecordText(grid_.caption()));
    model_->Refresh();
}

void DisplayWindow::SetSavable(SavableReport report)
{
    savable_ = std::move(report);
    savable_.grid = [this] { return std::optional<DisplayGrid>(grid_); };
    preview_->setEnabled(static_cast<bool>(savable_.print));
}

void DisplayWindow::CopyRows()
{
    QList<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
        rows << index.row() + 1;
    }
    std::sort(rows.begin(), rows.end());
    if (rows.isEmpty()) {
        for (int row = 0; row <= grid_.LastUsedRow(); ++row) {
            rows << row;
        }
    }
    QStringList lines;
    for (const int row : rows) {
        QStringList cells;
        for (int column = 0; column < kGridColumns; ++column) {
            cells << QString::fromStdString(TrimmedCell(grid_.Cell(row, column)));
        }
        lines << cells.join(u'\t');
    }
    QGuiApplication::clipboard()->setText(lines.join(u'\n') + u'\n');
}

void DisplayWindow::SaveAs()
{
    if (const QString path = SaveReportAs(this, savable_); !path.isEmpty()) {
        tipLine_->setText(SavedReportTip(path));
    }
}

void DisplayWindow::done(int result)
{
    QDialog::done(result);
    BringBackOpener();
}

void DisplayWindow::BringBackOpener()
{
    if (QWidget* opener = parentWidget(); opener != nullptr) {
        opener->show();
        opener->raise();
        opener->activateWindow();
    }
}

}  // namespace quorvel::gui
