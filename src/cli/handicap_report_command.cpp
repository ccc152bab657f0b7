// quorvel-cli handicap-report COMP N: the printed pages of a player's handicap report as text.

#include <iostream>
#include <optional>

#include "cli/command_registry.h"
#include "cli/competition_access.h"
#include "cli/report_files.h"
#include "core/common/cp1252.h"
#include "core/players/handicap_report.h"
#include "core/reports/text_printer.h"

namespace quorvel::cli {
namespace {

struct HandicapReportOptions {
    std::string file;
    int player = 0;
    ReportFiles files;  // --pdf only
};

// Finds the player first and then sends the report through one of two printers, a PDF file when
// --pdf is given and standard output otherwise. Both ways pass the same player, date and rule
// setting to PrintHandicapReport and act on the end it returns.
void RunHandicapReport(CliContext& context, const HandicapReportOptions& options)
{
    if (!context.Open(false)) {
        return;
    }
    const auto competition = OpenExistingCompetition(context, options.file, MissingCompetition::NameOnly);
    if (!competition) {
        return;
    }
    const int count = competition->file.Count();
    // Stays empty when the competition has no players. The number is then not checked, and the
    // report gets a null pointer and settles the outcome itself.
    std::optional<PlayerRecord> player;
    if (count > 0) {
        // Record numbers run from 1 to count, so this range must hold before the read below.
        if (options.player < 1 || options.player > count) {
            context.Refuse("No player " + std::to_string(options.player) + " in " + options.file);
            return;
        }
        auto read = competition->file.Read(options.player);  // his record alone, at its offset
        if (!read) {
            context.Refuse(read.error());
            return;
        }
        player = std::move(read.value());
    }
    if (!options.files.pdf.empty()) {
        const std::string title =
            HandicapReportTitle(CompetitionArgument(context.data(), options.file), options.player);
        // The lambda returns true only for a report that was printed. A Beep is refused inside it,
        // because that end is known only once the report has run.
        SavePdf(context, options.files.pdf, title, [&](Printer& printer) {
            const auto end = PrintHandicapReport(player ? &*player : nullptr, printer, context.today,
                                                 context.opened.settings.usgaRules);
            if (end == HandicapReportEnd::Beep) {
                context.Refuse("Player " + std::to_string(options.player) + " has no stored games");
            }
            return end == HandicapReportEnd::Printed;
        });
        return;
    }
    // The pages collect in the printer and reach standard output only on the Printed end, so a
    // refused or cancelled report shows none of them.
    TextPrinter printer;
    switch (PrintHandicapReport(player ? &*player : nullptr, printer, context.today,
                                context.opened.settings.usgaRules)) {
        case HandicapReportEnd::Printed:
            std::cout << Cp1252ToUtf8(printer.Text());
            break;
        case HandicapReportEnd::Beep:
            // One Beep stands for two cases, told apart by count: at 0 there was no player to
            // report on, otherwise the player has no stored game.
            context.Refuse(count == 0 ? options.file + " has no players"
                                      : "Player " + std::to_string(options.player) + " has no stored games");
            break;
        case HandicapReportEnd::Cancelled:
            context.Refuse("The report was cancelled");
            break;
    }
}

void SetUpHandicapReport(CLI::App& command, CliContext& context)
{
    // Shared with the callback below, which keeps the options alive after this function returns;
    // the parser fills them in only later.
    auto options = std::make_shared<HandicapReportOptions>();
    command.add_option("COMP", options->file, "The competition file (LEAGUE.REC)")->required();
    command.add_option("N", options->player, "The player's number (his record number, from 1)")->required();
    command.add_option("--pdf", options->files.pdf, "Save the printed pages as a PDF file")
        ->type_name("FILE");
    command.footer(
        "Output: the pages as printed, a form feed line at each page break. A player without a stored game "
        "exits 1.\n--pdf FILE: the pages as a PDF file instead (US Letter, DejaVu Sans Mono 12 pt); its full "
        "path is printed.");
    command.callback([&context, options] { RunHandicapReport(context, *options); });
}

const RegisterCommand kHandicapReport("handicap-report", "Print a player's handicap and statistics report",
                                      SetUpHandicapReport);

}  // namespace
}  // namespace quorvel::cli
