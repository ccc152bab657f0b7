#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <vector>

#include "cli/cli_context.h"

namespace quorvel::cli {

// Each command file registers its command: the name, one line of help, and a function that gives the
// subcommand made for it its options and its callback. The callback sets context.exitCode (0 done,
// 1 refused).
using CommandSetup = std::function<void(CLI::App& command, CliContext& context)>;

struct CommandEntry {
    std::string name;
    std::string description;
    CommandSetup setup;
};

std::vector<CommandEntry>& Commands();

struct RegisterCommand {
    RegisterCommand(std::string name, std::string description, CommandSetup setup)
    {
        Commands().push_back({std::move(name), std::move(description), std::move(setup)});
    }
};

// The one command a command line needs set up, or nullptr when it needs them all. Setting up the
// options of every command takes longer than most commands' own work on a small league, so a line
// such as `--data-dir DIR settings` sets up "settings" alone. The parser takes no second command
// once it has one, so the rest of the line is parsed as it would be with every command there. Every
// command is set up when the line names none (help, the version, a mistyped name) or when anything
// but the program's own options (`valueOptions`, each followed by its value or written OPTION=VALUE)
// comes before the name.
const CommandEntry* CommandToSetUp(const std::vector<std::string>& words,
                                   const std::vector<std::string>& valueOptions,
                                   const std::vector<CommandEntry>& commands);

}  // namespace quorvel::cli
