/*
 * Turns a SavableReport into a file or a print preview. Saving offers the forms the report can
 * supply, asks for a path, builds the whole content in memory and only then writes it, so a report
 * that fails to run leaves no file behind. Preview runs the same print function, but through a
 * QtPrinter on the preview's own printer.
 */
#include "gui/reports/report_saving.h"

#include <QDir>

#include "core/reports/grid_csv.h"
#include "core/reports/grid_html.h"
#include "core/reports/pdf_printer.h"
#include "core/reports/report_file.h"
#include "gui/common/busy_pointer.h"
#include "gui/common/message_box.h"
#include "gui/common/printer_dialogs.h"
#include "gui/common/report_font.h"
#include "gui/common/save_file_dialog.h"
#include "gui/common/text.h"
#include "gui/reports/qt_printer.h"

using namespace Qt::StringLiterals;

namespace quorvel::gui {
namespace {

// The content of the file, or none when the report could not run or printed nothing.
std::optional<std::string> Content(QWidget* parent, const SavableReport& report, ReportFileKind kind)
{
    if (kind == ReportFileKind::Pdf) {
        PdfPrinter printer(report.title);
        if (!report.print(printer)) {
            return std::nullopt;
        }
        // A report can run successfully and still print nothing, so the page count is checked
        // apart from the result of print.
        if (printer.pageCount() == 0) {
            ShowMessage(parent, u"The report has no page to save."_s, kAttention, MessageIcon::Exclamation);
            return std::nullopt;
        }
        return printer.Document();
    }
    const auto grid = report.grid();
    if (!grid) {
        return std::nullopt;
    }
    return kind == ReportFileKind::Csv ? GridCsvFile(*grid) : GridHtmlPage(*grid, report.today);
}

}  // namespace

QString SaveReportAs(QWidget* parent, const SavableReport& report)
{
    // The order matters: the first kind shapes the proposed file name, so PDF leads whenever the
    // report can be printed.
    QList<ReportFileKind> kinds;
    if (report.print) {
        kinds << ReportFileKind::Pdf;
    }
    if (report.grid) {
        kinds << ReportFileKind::Csv << ReportFileKind::Html;
    }
    if (kinds.isEmpty()) {
        return {};
    }
    const auto name = ReportFileName(report.competitionFile, report.what, report.today, kinds.front());
    const auto choice = ChooseReportFile(parent, FileNameText(name), kinds);
    if (!choice) {
        return {};
    }
    BusyPointer busy;
    const auto content = Content(parent, report, choice->kind);
    if (!content) {
        return {};
    }
    // A relative choice is resolved against the current folder and tidied, so the caller gets a
    // full path: "out/../a.pdf" chosen in /home/x becomes /home/x/a.pdf.
    const QString path = QDir::cleanPath(QDir::current().absoluteFilePath(choice->path));
    if (auto saved = SaveReportFile(path.toStdString(), *content); !saved) {
        ShowMessage(parent, QString::fromStdString(saved.error().message), kAttention,
                    MessageIcon::Exclamation);
        return {};
    }
    // Reached only after a successful write, so a cancelled or failed save does not change the
    // remembered folder.
    RememberReportFolder(path);
    return path;
}

QString SavedReportTip(const QString& path)
{
    return u" Saved in "_s + QDir::toNativeSeparators(path);
}

void PreviewReport(QWidget* parent, const SavableReport& report)
{
    if (!report.print) {
        return;
    }
    // The report is captured by reference and must outlive every call the preview makes to this
    // function.
    ShowPrintPreview(parent, [&report](QPrinter& target) {
        BusyPointer busy;
        QtPrinter printer(target, ReportFont(QtPrinter::kFontPoints));
        report.print(printer);
        // Closes the painter on the preview's printer even if the report stopped early; a second
        // call does no harm.
        printer.EndDocument();
    });
}

}  // namespace quorvel::gui
