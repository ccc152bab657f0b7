// quorvel-cli report COMP: the report that "&Continue" of the selection window runs, as printed text,
// grid JSON or CSV.

#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "cli/command_registry.h"
#include "cli/competition_access.h"
#include "core/common/cp1252.h"
#include "core/competitions/report_runner.h"
#include "core/reports/text_printer.h"

namespace quorvel::cli {
namespace {

const std::map<std::string, CompType> kCompetitions = {
    {"standard", CompType::Standard}, {"callaway", CompType::Callaway}, {"skins", CompType::Skins},
    {"quota", CompType::QuotaPoints}, {"hidden", CompType::HiddenHole}, {"bestball", CompType::BestBall},
    {"match", CompType::MatchPlay},
};
const std::map<std::string, GroupMethod> kGroups = {
    {"individual", GroupMethod::Individual},
    {"totals", GroupMethod::GroupTotals},
    {"within", GroupMethod::WithinGroups},
    {"season", GroupMethod::MultipleRounds},
};
const std::map<std::string, SortBasis> kBases = {{"gross", SortBasis::Gross}, {"net", SortBasis::Net}};

template <class T>
std::vector<std::string> Keys(const std::map<std::string, T>& map)
{
    std::vector<std::string> keys;
    for (const auto& entry : map) {
        keys.push_back(entry.first);
    }
    return keys;
}

struct ReportOptions {
    std::string file;
    std::string competition;
    std::string group = "individual";
    std::string basis = "gross";
    bool print = false;
    bool grid = false;
    bool csv = false;
};

// RFC 4180: a field with a comma, a quote or a line break is quoted, its quotes doubled.
std::string CsvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

void WriteCsvRow(const std::array<std::string, kGridColumns>& cells)
{
    for (std::size_t column = 0; column < cells.size(); ++column) {
        std::cout << (column > 0 ? "," : "") << CsvField(Cp1252ToUtf8(cells[column]));
    }
    std::cout << "\r\n";
}

void WriteGrid(const DisplayGrid& grid, bool csv)
{
    const int last = grid.LastUsedRow();
    if (csv) {
        WriteCsvRow(grid.Row(0));
        for (int row = 1; row <= last; ++row) {
            const auto& cells = grid.Row(row);
            if (std::any_of(cells.begin(), cells.end(),
                            [](const std::string& cell) { return !cell.empty(); })) {
                WriteCsvRow(cells);
            }
        }
        return;
    }
    const auto texts = [](const std::array<std::string, kGridColumns>& cells) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const auto& cell : cells) {
            array.push_back(Cp1252ToUtf8(cell));
        }
        return array;
    };
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (int row = 1; row <= last; ++row) {
        rows.push_back(texts(grid.Row(row)));
    }
    const nlohmann::ordered_json out = {{"caption", Cp1252ToUtf8(grid.caption())},
                                        {"heading", texts(grid.Row(0))},
                                        {"rows", std::move(rows)}};
    std::cout << out.dump(2) << '\n';
}

void RunReportCommand(CliContext& context, const ReportOptions& options)
{
    if (!context.Open(true)) {
        return;
    }
    ReportSelection selection;
    selection.compType = kCompetitions.at(options.competition);
    selection.groupMethod = kGroups.at(options.group);
    selection.sortBasis = kBases.at(options.basis);
    selection.output = options.grid || options.csv ? OutputMode::Display : OutputMode::Print;

    TextPrinter printer;
    auto run = RunReport(context.data(), CompetitionArgument(context.data(), options.file), selection,
                         context.today, {.printer = &printer});
    if (!run) {
        context.Refuse(run.error());
        return;
    }
    if (selection.output == OutputMode::Print) {
        std::cout << Cp1252ToUtf8(printer.Text());
    } else {
        WriteGrid(*run->grid, options.csv);
    }
}

const RegisterCommand kReport([](CLI::App& program, CliContext& context) {
    auto* command = program.add_subcommand(
        "report", "Run the report the selection window's Continue runs (updating the records as it does)");
    auto options = std::make_shared<ReportOptions>();
    command->add_option("COMP", options->file, "The competition file (LEAGUE.REC)")->required();
    command->add_option("--competition", options->competition, "The competition")
        ->required()
        ->check(CLI::IsMember(Keys(kCompetitions)));
    command->add_option("--group", options->group, "Group method (default individual)")
        ->check(CLI::IsMember(Keys(kGroups)));
    command->add_option("--basis", options->basis, "Gross or net (default gross)")
        ->check(CLI::IsMember(Keys(kBases)));
    auto* print = command->add_flag("--print", options->print, "The printed pages as text (the default)");
    auto* grid = command->add_flag("--grid", options->grid, "The display grid as JSON");
    auto* csv = command->add_flag("--csv", options->csv, "The display grid as CSV");
    print->excludes(grid)->excludes(csv);
    grid->excludes(csv);
    command->footer(
        "--print: the pages as printed, a form feed line at each page break.\n"
        "--grid: {\"caption\": TEXT, \"heading\": [6 texts], \"rows\": [[6 texts], ...]} with the grid rows "
        "from 1 "
        "to the last one holding text (empty rows as six empty texts).\n"
        "--csv: the heading and every row holding text, RFC 4180, UTF-8.\n"
        "A selection without a report (Match Play with totals or season) exits 1.");
    command->callback([&context, options] { RunReportCommand(context, *options); });
});

}  // namespace
}  // namespace quorvel::cli
