#pragma once

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <memory>
#include <optional>
#include <vector>

#include "core/reports/printer.h"

class QWidget;

namespace quorvel::gui {

class WorkProgress;

// The system printer for the reports: a fixed-pitch font at 12 points, character columns, and a page
// 60 units high in which one line takes what the font really needs on the chosen paper.
// A printer that cannot be reached asks " Check Printer! ": OK tries again, Cancel gives the job up.
// A job that runs longer than half a second shows the page it is at, with Cancel, which gives it up too.
class QtPrinter : public Printer {
public:
    static constexpr int kFontPoints = 12;
    static constexpr double kPageUnits = 60;

    explicit QtPrinter(QWidget* dialogParent = nullptr);
    // Draws on a printer that is set up already (the print preview's) in `font`, asking for neither
    // printer nor font.
    QtPrinter(QPrinter& target, const QFont& font);
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    bool BeginDocument() override;
    void PrintLine(const std::vector<TextPiece>& pieces) override;
    double Position() const override { return position_; }
    void SetPosition(double position) override { position_ = position; }
    void NewPage() override;
    void EndDocument() override;

    // One printed line in page units (known once the document has begun).
    double lineUnits() const { return lineUnits_; }
    const QFont& font() const { return font_; }
    int pagesStarted() const { return pages_; }
    // The user gave the job up at " Check Printer! ": nothing more was printed.
    bool abandoned() const { return abandoned_; }

private:
    // True once the printer answered; false when the user gave up.
    template <class Attempt>
    bool RetryUntilPrinted(Attempt&& attempt);
    // Opens the printer if no line was printed yet; false when the job cannot print (any more).
    bool StartPrinting();
    double UnitsToPixels(double units) const;
    void Abandon();

    QWidget* dialogParent_;
    std::optional<QPrinter> ownPrinter_;  // the system printer, unless a printer was given
    QPrinter& printer_;
    bool presetPrinter_ = false;
    QPainter painter_;
    QFont font_;
    double position_ = 0;
    double lineUnits_ = 1;
    double columnWidth_ = 0;
    int pages_ = 0;
    bool abandoned_ = false;
    std::unique_ptr<WorkProgress> progress_;
};

}  // namespace quorvel::gui
