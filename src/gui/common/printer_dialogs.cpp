#include "gui/common/printer_dialogs.h"

#include <QFontDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

using namespace Qt::StringLiterals;

namespace quorvel::gui {

namespace {

// Not owned; null means that the real dialogs appear.
ScriptedPrinterDialogs* activeScript = nullptr;

}  // namespace

bool ChoosePrinter(QWidget* parent, QPrinter& printer)
{
    if (activeScript != nullptr) {
        return activeScript->TakePrinter(printer);
    }
    // The dialog works on the caller's printer, so the choices are already in it when true is
    // returned.
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(u"printerSetupDialog"_s);
    // A report prints whole: no page range and no current-page choice. Printing to a file stays, since
    // on many desktops a PDF file is the printer.
    dialog.setOptions(QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintToFile);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QFont> ChoosePrinterFont(QWidget* parent, const QFont& initial)
{
    if (activeScript != nullptr) {
        return activeScript->TakeFont(initial);
    }
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent, u"Font"_s, QFontDialog::MonospacedFonts);
    // On a cancel getFont still returns a font, the initial one, so only `ok` tells a cancel from
    // choosing the same font again.
    if (!ok) {
        return std::nullopt;
    }
    return font;
}

void ShowPrintPreview(QWidget* parent, const std::function<void(QPrinter&)>& paint)
{
    if (activeScript != nullptr) {
        activeScript->TakePreview(paint);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(u"printPreviewDialog"_s);
    dialog.setWindowTitle(u"Print Preview"_s);
    // The preview may ask for the pages more than once, for instance after a change of
    // orientation, so `paint` must be able to draw the whole report again. Holding it by reference
    // works because exec() returns only after the dialog closes.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) { paint(*target); });
    dialog.exec();
}

ScriptedPrinterDialogs::ScriptedPrinterDialogs(QString pdfPath) : pdfPath_(std::move(pdfPath))
{
    activeScript = this;
}

ScriptedPrinterDialogs::~ScriptedPrinterDialogs()
{
    // An instance destroyed after a newer one was made leaves the newer one registered.
    if (activeScript == this) {
        activeScript = nullptr;
    }
}

bool ScriptedPrinterDialogs::TakePrinter(QPrinter& printer)
{
    // Cancelled setups are counted too, and the callback runs before the cancel is decided.
    ++setupsShown_;
    if (onSetup_) {
        onSetup_();
    }
    if (cancelSetup_) {
        return false;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath_);
    return true;
}

void ScriptedPrinterDialogs::TakePreview(const std::function<void(QPrinter&)>& paint)
{
    ++previewsShown_;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath_);
    paint(printer);
}

std::optional<QFont> ScriptedPrinterDialogs::TakeFont(const QFont& initial)
{
    ++fontsShown_;
    if (cancelFont_) {
        return std::nullopt;
    }
    return font_.value_or(initial);
}

}  // namespace quorvel::gui
