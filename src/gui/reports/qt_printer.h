#pragma once

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <optional>
#include <vector>

#include "core/reports/printer.h"
#include "gui/common/busy_pointer.h"

class QWidget;

namespace quorvel::gui {

// The system printer for the reports: the printer dialog, then lines in a fixed-pitch font at 12 points
// laid out in character columns on a page 60 units high. The pointer is the hourglass from the
// dialog's OK to the end of the job.
class QtPrinter : public Printer {
public:
    explicit QtPrinter(QWidget* parent);
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    bool BeginDocument() override;
    void PrintLine(const std::vector<TextPiece>& pieces) override;
    double Position() const override { return position_; }
    void SetPosition(double position) override { position_ = position; }
    void NewPage() override;
    void EndDocument() override;

private:
    QWidget* parent_;
    QPrinter printer_;
    QPainter painter_;
    QFont font_;
    double position_ = 0;
    double pixelsPerUnit_ = 1;
    std::optional<BusyPointer> busy_;
};

// While an instance exists, print jobs do not show the printer dialog: each is written as PDF to
// `pdfPath`, or cancelled when the path is empty. Tests print this way.
class ScriptedPrinting {
public:
    explicit ScriptedPrinting(QString pdfPath);
    ~ScriptedPrinting();
    ScriptedPrinting(const ScriptedPrinting&) = delete;
    ScriptedPrinting& operator=(const ScriptedPrinting&) = delete;

    // How many jobs were started (dialogs that would have been shown).
    int jobs() const { return jobs_; }
    const QString& pdfPath() const { return pdfPath_; }
    void CountJob() { ++jobs_; }

private:
    QString pdfPath_;
    int jobs_ = 0;
};

}  // namespace quorvel::gui
