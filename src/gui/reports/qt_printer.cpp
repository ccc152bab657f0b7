#include "gui/reports/qt_printer.h"

#include <QFontDatabase>
#include <QPrintDialog>

#include "gui/common/text.h"

namespace quorvel::gui {

namespace {

constexpr double kPageUnits = 60;
constexpr int kPrintPointSize = 12;

ScriptedPrinting* scripted = nullptr;

}  // namespace

QtPrinter::QtPrinter(QWidget* parent)
    : parent_(parent), printer_(QPrinter::HighResolution), font_(QFontDatabase::systemFont(QFontDatabase::FixedFont))
{
    font_.setPointSize(kPrintPointSize);
    font_.setStyleHint(QFont::TypeWriter);
    font_.setFixedPitch(true);
}

QtPrinter::~QtPrinter()
{
    // A job that ended early (a beep before anything was printed) leaves no page behind.
    if (painter_.isActive()) {
        printer_.abort();
        painter_.end();
    }
}

bool QtPrinter::BeginDocument()
{
    if (scripted != nullptr) {
        scripted->CountJob();
        if (scripted->pdfPath().isEmpty()) {
            return false;
        }
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(scripted->pdfPath());
    } else {
        QPrintDialog dialog(&printer_, parent_);
        if (dialog.exec() != QDialog::Accepted) {
            return false;
        }
    }
    if (!painter_.begin(&printer_)) {
        return false;
    }
    busy_.emplace();
    painter_.setFont(font_);
    pixelsPerUnit_ = printer_.pageLayout().paintRectPixels(printer_.resolution()).height() / kPageUnits;
    position_ = 0;
    return true;
}

void QtPrinter::PrintLine(const std::vector<TextPiece>& pieces)
{
    QFont regular = font_;
    regular.setBold(false);
    const double charWidth = QFontMetricsF(regular, &printer_).horizontalAdvance(QLatin1Char('0'));
    const double baseline = position_ * pixelsPerUnit_ + QFontMetricsF(regular, &printer_).ascent();
    qsizetype column = 0;  // characters already on the line
    for (const auto& piece : pieces) {
        if (piece.column > 0 && piece.column - 1 > column) {
            column = piece.column - 1;
        }
        QFont font = font_;
        font.setBold(piece.bold);
        painter_.setFont(font);
        const QString text = FromRecordText(piece.text);
        painter_.drawText(QPointF(static_cast<double>(column) * charWidth, baseline), text);
        column += text.size();
    }
    position_ += QFontMetricsF(regular, &printer_).height() / pixelsPerUnit_;
}

void QtPrinter::NewPage()
{
    printer_.newPage();
    position_ = 0;
}

void QtPrinter::EndDocument()
{
    if (painter_.isActive()) {
        painter_.end();
    }
    busy_.reset();
}

ScriptedPrinting::ScriptedPrinting(QString pdfPath) : pdfPath_(std::move(pdfPath))
{
    scripted = this;
}

ScriptedPrinting::~ScriptedPrinting()
{
    scripted = nullptr;
}

}  // namespace quorvel::gui
