/*
 * Saves reports as files for the commands that offer it. AddReportFileOptions binds the options to
 * a ReportFiles, which the command later passes to SaveGridFiles or reads for SavePdf. Both build
 * the whole content in memory and hand it to SaveReport, which writes it and prints the path.
 * Failures travel through the context, whose exit code decides whether a later file is still
 * tried.
 */
#include "cli/report_files.h"

#include <filesystem>
#include <iostream>

#include "core/reports/grid_csv.h"
#include "core/reports/grid_html.h"
#include "core/reports/pdf_printer.h"

namespace quorvel::cli {

std::vector<CLI::Option*> AddReportFileOptions(CLI::App& command, ReportFiles& files, bool csv)
{
    std::vector<CLI::Option*> added;
    added.push_back(command.add_option("--pdf", files.pdf, "Save the printed pages as a PDF file"));
    added.push_back(command.add_option("--html", files.html, "Save a web page of the report"));
    if (csv) {
        added.push_back(command.add_option("--csv", files.csv, "Save the report as a CSV file"));
    }
    for (auto* option : added) {
        option->type_name("FILE");
    }
    return added;
}

void SaveReport(CliContext& context, const std::string& file, std::string_view content)
{
    const std::filesystem::path path = std::filesystem::absolute(file);
    if (!context.Check(SaveReportFile(path, content))) {
        return;
    }
    std::cout << path.string() << '\n';
}

void SavePdf(CliContext& context, const std::string& file, const std::string& title,
             const std::function<bool(Printer&)>& print)
{
    PdfPrinter printer(title);
    // On false nothing is written and no message is added here, so the callback must have reported
    // the reason itself.
    if (!print(printer)) {
        return;
    }
    if (printer.pageCount() == 0) {
        context.Refuse("The report printed no page: " + file + " is not written");
        return;
    }
    SaveReport(context, file, printer.Document());
}

void SaveGridFiles(CliContext& context, const ReportFiles& files, const DisplayGrid& grid)
{
    if (!files.csv.empty()) {
        SaveReport(context, files.csv, GridCsvFile(grid));
    }
    // The HTML page follows only while the exit code is still 0, so a CSV failure that sets it
    // ends the saving.
    if (!files.html.empty() && context.exitCode == 0) {
        SaveReport(context, files.html, GridHtmlPage(grid, context.today));
    }
}

}  // namespace quorvel::cli
