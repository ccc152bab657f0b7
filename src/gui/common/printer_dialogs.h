#pragma once

#include <QFont>
#include <QString>
#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace quorvel::gui {

// The printer-setup dialog: the user may choose another printer or paper orientation. False when it
// was cancelled.
bool ChoosePrinter(QWidget* parent, QPrinter& printer);

// The font dialog, offering fixed-pitch fonts only. None when it was cancelled.
std::optional<QFont> ChoosePrinterFont(QWidget* parent, const QFont& initial);

// The print preview of a report, page by page as it will print, with the preview's own print button:
// `paint` draws the report on the printer it is given.
void ShowPrintPreview(QWidget* parent, const std::function<void(QPrinter&)>& paint);

// While an instance exists the two dialogs are not shown: the printer is set to write a PDF file and
// the font is the one given (or the initial one), unless the test asked for a cancel. A print preview
// draws its pages into the same PDF file instead of showing them.
class ScriptedPrinterDialogs {
public:
    explicit ScriptedPrinterDialogs(QString pdfPath);
    ~ScriptedPrinterDialogs();
    ScriptedPrinterDialogs(const ScriptedPrinterDialogs&) = delete;
    ScriptedPrinterDialogs& operator=(const ScriptedPrinterDialogs&) = delete;

    void SetPdfPath(const QString& path) { pdfPath_ = path; }
    void CancelPrinterSetup(bool cancel = true) { cancelSetup_ = cancel; }
    void CancelFont(bool cancel = true) { cancelFont_ = cancel; }
    void UseFont(const QFont& font) { font_ = font; }
    // Called when the printer-setup dialog would appear (to look at the windows at that moment).
    void OnPrinterSetup(std::function<void()> call) { onSetup_ = std::move(call); }

    int setupsShown() const { return setupsShown_; }
    int fontsShown() const { return fontsShown_; }
    int previewsShown() const { return previewsShown_; }

    bool TakePrinter(QPrinter& printer);
    std::optional<QFont> TakeFont(const QFont& initial);
    void TakePreview(const std::function<void(QPrinter&)>& paint);

private:
    QString pdfPath_;
    std::optional<QFont> font_;
    std::function<void()> onSetup_;
    bool cancelSetup_ = false;
    bool cancelFont_ = false;
    int setupsShown_ = 0;
    int fontsShown_ = 0;
    int previewsShown_ = 0;
};

}  // namespace quorvel::gui
