#include "gui/reports/display_window.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/common/centre_window.h"
#include "gui/common/command_button.h"
#include "gui/common/report_font.h"
#include "gui/common/text.h"
#include "gui/common/twips.h"

using namespace Qt::StringLiterals;

namespace quorvel::gui {

DisplayWindow::DisplayWindow(int playerCount, QWidget* parent) : QDialog(parent), grid_(playerCount)
{
    setObjectName(u"displayWindow"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    const QFont fixed = ReportFont(this);

    auto* panel = new QFrame(this);
    panel->setObjectName(u"gridPanel"_s);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);

    table_ = new QTableWidget(0, kGridColumns, panel);
    table_->setObjectName(u"reportGrid"_s);
    table_->setFont(fixed);
    table_->horizontalHeader()->setFont(fixed);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table_->setWordWrap(false);

    // Column widths follow the planned arrangement, but never less than the fixed-pitch text needs:
    // the name column holds a blank and 27 characters, the figures up to four.
    const QFontMetrics metrics(fixed);
    const std::array<int, kGridColumns> characters = {3, 3, 28, 4, 3, 4};
    int width = 0;
    for (int column = 0; column < kGridColumns; ++column) {
        const int pixels = std::max(Twips(this, kGridColumnTwips[column]),
                                    metrics.horizontalAdvance(QString(characters[column] + 1, u'0')));
        table_->setColumnWidth(column, pixels);
        width += pixels;
    }
    const int rowHeight = std::max(Twips(this, kGridRowTwips), metrics.height() + 2);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(rowHeight);
    table_->horizontalHeader()->setFixedHeight(
        std::max(Twips(this, kGridHeadingRowTwips), metrics.height() + 4));
    const int scrollBar = table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    table_->setFixedSize(width + scrollBar + 2 * table_->frameWidth(),
                         table_->horizontalHeader()->height() + 12 * rowHeight + 2 * table_->frameWidth());

    auto* panelLayout = new QVBoxLayout(panel);
    const int inset = Twips(this, 60);
    panelLayout->setContentsMargins(inset, inset, inset, inset);
    panelLayout->addWidget(table_);

    exit_ = CommandButton(this, u"E&xit"_s, u"exitButton"_s, 1095, 375);
    connect(exit_, &QPushButton::clicked, this, &DisplayWindow::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(exit_);
    buttons->addStretch();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(TwipsMargins(this, 120, 120));
    outer->addWidget(panel);
    outer->addLayout(buttons);

    ShowReport();
    FixSizeAndCentre(this);
}

void DisplayWindow::ShowReport()
{
    setWindowTitle(FromRecordText(grid_.caption()));
    // Most reports keep the usual headings; a few (Skins) write their own into row 0.
    QStringList headings;
    for (int column = 0; column < kGridColumns; ++column) {
        headings << FromRecordText(grid_.Cell(0, column));
    }
    table_->setHorizontalHeaderLabels(headings);
    // Row 0 of the grid is the heading row; the table's rows are the grid's rows from 1 up.
    const int rows = std::max(0, grid_.RowCount() - 1);
    table_->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            const QString text = FromRecordText(grid_.Cell(row + 1, column));
            QTableWidgetItem* item = table_->item(row, column);
            if (item == nullptr) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                table_->setItem(row, column, item);
            }
            item->setText(text);
        }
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
