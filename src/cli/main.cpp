// quorvel-cli: the organiser's operations on the same files as the desktop program, for the terminal
// and for scripts.

#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/command_registry.h"
#include "cli/standard_output.h"
#include "core/data/atomic_file.h"
#include "core/data/disk_warnings.h"
#include "core/data/file_errors.h"

namespace {

// Output that never reached its file (standard output on a full disk, say) is a failure, not a
// success: the listing or report the user asked for is cut short.
bool OutputWritten()
{
    const int err = quorvel::cli::FinishOutput();
    if (err != 0) {
        std::cerr << "The output could not be written: " << quorvel::PlainSystemText(err) << '\n';
    }
    return err == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    quorvel::IgnoreFileSizeSignal();

    CLI::App program{
        "Quorvel: scores, handicaps and competitions of a golf league.\n"
        "Exit status: 0 done, 1 refused (the reason on stderr), 2 usage error.",
        "quorvel-cli"};
    program.require_subcommand(1);
    program.set_version_flag("--version", std::string("quorvel-cli ") + QUORVEL_VERSION);

    quorvel::cli::CliContext context;
    const std::string dataDirOption = "--data-dir";
    const std::string todayOption = "--today";
    program.add_option(dataDirOption, context.dataDir,
                       "Data folder (default: $XDG_DATA_HOME/quorvel or ~/.local/share/quorvel)");
    program.add_option(todayOption, context.todayOption,
                       "Date to use as today, YYYY-MM-DD (report titles, game history)");

    const auto& commands = quorvel::cli::Commands();
    const auto* needed = quorvel::cli::CommandToSetUp(std::vector<std::string>(argv + 1, argv + argc),
                                                      {dataDirOption, todayOption}, commands);
    for (const auto& entry : commands) {
        if (needed == nullptr || needed == &entry) {
            entry.setup(*program.add_subcommand(entry.name, entry.description), context);
        }
    }

    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int status = program.exit(error);
        return status == 0 ? 0 : 2;
    }
    // A change already made stays made (exit status 0) even when the disk complained after it.
    for (const auto& warning : quorvel::TakeDiskWarnings()) {
        std::cerr << "Warning: " << warning << '\n';
    }
    if (!OutputWritten() && context.exitCode == 0) {
        return 1;
    }
    return context.exitCode;
}
