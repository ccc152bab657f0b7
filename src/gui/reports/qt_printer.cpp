/*
 * Prints report text with a QPainter on a QPrinter, either its own or one handed in, and keeps the
 * vertical position in page units rather than pixels. BeginDocument must come first, because it
 * clears the state of the last job and measures the font; PrintLine then opens the painter on
 * demand, NewPage moves on and EndDocument closes it. Giving up at the retry question or in the
 * progress window goes through Abandon, after which PrintLine and NewPage do nothing until the
 * next BeginDocument.
 */
#include "gui/reports/qt_printer.h"

#include <QFontMetricsF>
#include <algorithm>

#include "gui/common/message_box.h"
#include "gui/common/printer_dialogs.h"
#include "gui/common/report_font.h"
#include "gui/common/text.h"
#include "gui/common/work_progress.h"

using namespace Qt::StringLiterals;

namespace quorvel::gui {

// printer_ refers into ownPrinter_, so ownPrinter_ must stay declared before it in the class.
QtPrinter::QtPrinter(QWidget* dialogParent)
    : dialogParent_(dialogParent),
      ownPrinter_(std::in_place, QPrinter::HighResolution),
      printer_(*ownPrinter_)
{
    font_ = ReportFont(kFontPoints);
}

QtPrinter::QtPrinter(QPrinter& target, const QFont& font)
    : dialogParent_(nullptr), printer_(target), presetPrinter_(true), font_(font)
{
    font_.setPointSize(kFontPoints);
}

QtPrinter::~QtPrinter()
{
    if (painter_.isActive()) {
        painter_.end();
    }
}

template <class Attempt>
bool QtPrinter::RetryUntilPrinted(Attempt&& attempt)
{
    while (!attempt()) {
        const auto answer = ShowMessage(dialogParent_, QString(), u" Check Printer! "_s,
                                        MessageIcon::Exclamation, MessageButtons::OkCancel);
        // Cancel gives the job up rather than asking again for ever about a printer that is not there.
        if (answer == MessageAnswer::Cancel) {
            Abandon();
            return false;
        }
    }
    return true;
}

void QtPrinter::Abandon()
{
    // The flag outlives the painter: it stops StartPrinting from opening the printer again for the
    // lines the report still sends.
    abandoned_ = true;
    if (painter_.isActive()) {
        // The abort has to come before end(), which would otherwise finish the job normally.
        printer_.abort();
        painter_.end();
    }
}

bool QtPrinter::BeginDocument()
{
    abandoned_ = false;
    pages_ = 0;
    progress_ = std::make_unique<WorkProgress>(dialogParent_, u"Printing"_s);
    if (!presetPrinter_) {
        if (!ChoosePrinter(dialogParent_, printer_)) {
            return false;
        }
        const auto chosen = ChoosePrinterFont(dialogParent_, font_);
        if (!chosen) {
            return false;
        }
        font_ = *chosen;
        // Only the typeface and style of the choice count; the size goes back to kFontPoints.
        font_.setPointSize(kFontPoints);
    }
    // Measured on the printer after the dialogs, since paper and font decide the result: a line
    // spacing of 150 pixels on a page 6000 high gives 150 * 60 / 6000 = 1.5 units.
    const QFontMetricsF metrics(font_, &printer_);
    lineUnits_ = metrics.lineSpacing() * kPageUnits / printer_.height();
    columnWidth_ = metrics.horizontalAdvance(QLatin1Char('0'));
    position_ = 0;
    return true;
}

bool QtPrinter::StartPrinting()
{
    // The printer is opened with the first line, so that a report that ends with a beep before
    // printing anything sends no blank sheet.
    if (painter_.isActive()) {
        return true;
    }
    // With the painter closed, a page count above zero means this document has already ended, so a
    // late line must not start a second job.
    if (abandoned_ || pages_ > 0) {
        return false;
    }
    if (!RetryUntilPrinted([this] { return painter_.begin(&printer_); })) {
        return false;
    }
    pages_ = 1;
    painter_.setFont(font_);
    return true;
}

double QtPrinter::UnitsToPixels(double units) const
{
    return units * printer_.height() / kPageUnits;
}

void QtPrinter::PrintLine(const std::vector<TextPiece>& pieces)
{
    if (!StartPrinting()) {
        return;
    }
    const double top = UnitsToPixels(position_);
    int column = 0;  // characters already on the line
    for (const auto& piece : pieces) {
        // Columns count from 1, and 0 means right after the text before. A piece never starts over
        // earlier text: column 10 after 12 characters starts at offset 12, not 9.
        const int start = std::max(piece.column > 0 ? piece.column - 1 : 0, column);
        QFont font = font_;
        font.setBold(piece.bold);
        painter_.setFont(font);
        const QString text = FromRecordText(piece.text);
        const QFontMetricsF metrics(font, &printer_);
        painter_.drawText(QPointF(start * columnWidth_, top + metrics.ascent()), text);
        column = start + static_cast<int>(text.size());
    }
    position_ += lineUnits_;
}

void QtPrinter::NewPage()
{
    if (!painter_.isActive()) {
        return;
    }
    if (RetryUntilPrinted([this] { return printer_.newPage(); })) {
        ++pages_;
        position_ = 0;
    }
    if (progress_ != nullptr && !progress_->Step(u"Printing page %1"_s.arg(pages_))) {
        Abandon();
    }
}

void QtPrinter::EndDocument()
{
    if (painter_.isActive()) {
        painter_.end();
    }
    progress_.reset();
}

}  // namespace quorvel::gui
