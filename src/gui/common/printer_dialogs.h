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

// While an instance exists the two dialogs are not shown: the printer is set to write a PDF file and
// the font is the one given (or the initial one), unless the test asked for a cancel.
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

    bool TakePrinter(QPrinter& printer);
    std::optional<QFont> TakeFont(const QFont& initial);

private:
    QString pdfPath_;
    std::optional<QFont> font_;
    std::function<void()> onSetup_;
    bool cancelSetup_ = false;
    bool cancelFont_ = false;
    int setupsShown_ = 0;
    int fontsShown_ = 0;
};

}  // namespace quorvel::gui
