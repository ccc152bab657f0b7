// quorvel-cli report COMP: the report that "&Continue" of the selection window runs, as printed text,
// grid JSON or CSV, or saved as a PDF, CSV or HTML file.

#include <map>

#include "cli/command_registry.h"
#include "cli/competition_access.h"
#include "cli/report_files.h"
#include "cli/standard_output.h"
#include "core/competitions/report_keys.h"
#include "core/competitions/report_runner.h"
#include "core/reports/grid_csv.h"
#include "core/reports/grid_json.h"
#include "core/reports/text_printer.h"

namespace quorvel::cli {
namespace {

// Turns a table of key and value pairs into a map for lookup by the typed key. emplace keeps the
// first entry when a key occurs twice, so a later duplicate in the table has no effect.
template <class Table>
std::map<std::string, typename Table::value_type::second_type> KeyMap(const Table& table)
{
    std::map<std::string, typename Table::value_type::second_type> map;
    for (const auto& [key, value] : table) {
        map.emplace(key, value);
    }
    return map;
}

// The keys in the map's sorted order. IsMember takes its accepted words from here and
// RunReportCommand looks up in the same maps, so a word that passes the check is always found.
template <class T>
std::vector<std::string> Keys(const std::map<std::string, T>& map)
{
    std::vector<std::string> keys;
    for (const auto& entry : map) {
        keys.push_back(entry.first);
    }
    return keys;
}

// These three maps stand above kReport because objects at namespace scope in one file are
// initialised in the order they are written, and SetUpReport reads them.
const auto kCompetitions = KeyMap(kCompTypeKeys);
const auto kGroups = KeyMap(kGroupMethodKeys);
const auto kBases = KeyMap(kSortBasisKeys);

// The defaults of group and basis must be keys of kGroups and kBases: IsMember checks only what is
// typed, and at() throws on a word the map lacks. The competition has no default, as its option is
// required.
struct ReportOptions {
    std::string file;
    std::string competition;
    std::string group = "individual";
    std::string basis = "gross";
    bool print = false;
    bool grid = false;
    bool csv = false;  // --csv given: to standard output, or to files.csv when it names a file
    ReportFiles files;
};

void RunReportCommand(CliContext& context, const ReportOptions& options)
{
    if (!context.Open(true)) {
        return;
    }
    ReportSelection selection;
    selection.compType = kCompetitions.at(options.competition);
    selection.groupMethod = kGroups.at(options.group);
    selection.sortBasis = kBases.at(options.basis);
    // The three outputs made from the grid need Display; --pdf, --print and no option at all use
    // Print. The options exclude one another, so --pdf never meets a grid output here.
    selection.output =
        options.grid || options.csv || !options.files.html.empty() ? OutputMode::Display : OutputMode::Print;
    const std::string competition = CompetitionArgument(context.data(), options.file);
    if (!options.files.pdf.empty()) {
        const std::string title = competition + "  " + std::string(SortBasisCaption(selection.sortBasis)) +
                                  " " + std::string(CompTypeCaption(selection.compType)) + " " +
                                  std::string(GroupMethodCaption(selection.groupMethod));
        // The report runs inside SavePdf, drawing on its PDF printer. A failed run is refused
        // here, and the false returned makes SavePdf stop before it writes a file.
        SavePdf(context, options.files.pdf, title, [&](Printer& printer) {
            auto run =
                RunReport(context.data(), competition, selection, context.today, {.printer = &printer});
            if (!run) {
                context.Refuse(run.error());
            }
            return run.ok();
        });
        // Returning here keeps the report to one run per command, which matters because a run also
        // updates the records.
        return;
    }

    // The printer is handed over in both modes, but its text is written out only in Print mode; in
    // Display mode the result is taken from run->grid.
    TextPrinter printer;
    auto run = RunReport(context.data(), competition, selection, context.today, {.printer = &printer});
    if (!run) {
        context.Refuse(run.error());
        return;
    }
    if (selection.output == OutputMode::Print) {
        // The order of these branches matters. "--csv out.csv" sets both options.csv and
        // files.csv, so files.any() has to be asked first; a bare --csv leaves files.csv empty and
        // falls through to the listing on standard output. What remains is --grid.
        WriteOutRecordText(printer.Text());
    } else if (options.files.any()) {
        SaveGridFiles(context, options.files, *run->grid);
    } else if (options.csv) {
        WriteGridCsvListing(*run->grid, WriteOut);
    } else {
        WriteGridJson(*run->grid, WriteOut);
        WriteOut("\n");
    }
}

void SetUpReport(CLI::App& command, CliContext& context)
{
    auto options = std::make_shared<ReportOptions>();
    command.add_option("COMP", options->file, "The competition file (LEAGUE.REC)")->required();
    command.add_option("--competition", options->competition, "The competition")
        ->required()
        ->check(CLI::IsMember(Keys(kCompetitions)));
    command.add_option("--group", options->group, "Group method (default individual)")
        ->check(CLI::IsMember(Keys(kGroups)));
    command.add_option("--basis", options->basis, "Gross or net (default gross)")
        ->check(CLI::IsMember(Keys(kBases)));
    auto* print = command.add_flag("--print", options->print, "The printed pages as text (the default)");
    auto* grid = command.add_flag("--grid", options->grid, "The display grid as JSON");
    // expected(0, 1) lets --csv stand alone or take one FILE.
    auto* csv =
        command.add_option("--csv", options->files.csv, "The display grid as CSV (to FILE when given)")
            ->expected(0, 1)
            ->type_name("[FILE]");
    // The false keeps the helper from adding a second --csv, since this command has defined its
    // own. That one then joins the list, so that it takes part in the exclusions below.
    auto saves = AddReportFileOptions(command, options->files, false);
    saves.push_back(csv);
    // Allows one output per run: each saving option is barred with --print, with --grid and with
    // the other saving options. The test against itself is needed because CLI11 throws when an
    // option is told to exclude itself.
    for (auto* save : saves) {
        print->excludes(save);
        grid->excludes(save);
        for (auto* other : saves) {
            if (other != save) {
                save->excludes(other);
            }
        }
    }
    print->excludes(grid);
    command.footer(
        "--print: the pages as printed, a form feed line at each page break.\n"
        "--grid: {\"caption\": TEXT, \"heading\": [6 texts], \"rows\": [[6 texts], ...]} with the grid rows "
        "from 1 "
        "to the last one holding text (empty rows as six empty texts).\n"
        "--csv: the heading and every row holding text, RFC 4180, UTF-8.\n"
        "--csv FILE: a file a spreadsheet opens: UTF-8 with a byte-order mark, the caption, the heading and\n"
        "  every grid row up to the last holding text (blank rows between groups kept), cells trimmed.\n"
        "--html FILE: one web page with the caption, the date, and the heading and rows as a table.\n"
        "--pdf FILE: the printed pages (US Letter, DejaVu Sans Mono 12 pt, 60 lines a page).\n"
        "A saved file is replaced whole; its full path is printed on standard output.\n"
        "A selection without a report (Match Play with totals or season) exits 1.");
    command.callback([&context, options, csv] {
        // Counted after parsing, because an empty files.csv alone cannot tell a bare --csv from no
        // --csv.
        options->csv = csv->count() > 0;
        RunReportCommand(context, *options);
    });
}

const RegisterCommand kReport(
    "report", "Run the report the selection window's Continue runs (updating the records as it does)",
    SetUpReport);

}  // namespace
}  // namespace quorvel::cli
