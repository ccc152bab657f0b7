#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <vector>

#include "cli/cli_context.h"

namespace quorvel::cli {

// Each command file registers a function that adds its subcommand to the program. The callback of a
// subcommand sets context.exitCode (0 done, 1 refused).
using CommandRegistrar = std::function<void(CLI::App& program, CliContext& context)>;

std::vector<CommandRegistrar>& CommandRegistrars();

struct RegisterCommand {
    explicit RegisterCommand(CommandRegistrar registrar)
    {
        CommandRegistrars().push_back(std::move(registrar));
    }
};

}  // namespace quorvel::cli
