#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "shell.h"
#include "temp_folder.h"

namespace quorvel::test {

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the built quorvel-cli with --data-dir `folder` and the arguments; `shellPrefix` goes before the
// command (for example "ulimit -f 4;").
inline CliRun RunCli(const std::filesystem::path& folder, const std::vector<std::string>& args,
                     const std::string& shellPrefix = "")
{
    TempFolder scratch;
    std::string program = ShellQuote(QUORVEL_CLI) + " --data-dir " + ShellQuote(folder.string());
    for (const auto& arg : args) {
        program += " " + ShellQuote(arg);
    }
    // The prefix (a ulimit, say) applies to the program alone: its output goes through pipes to
    // collectors that the prefix does not limit.
    const std::string command = "set -o pipefail; { { (" + shellPrefix + " exec " + program +
                                " </dev/null) | cat >" + ShellQuote((scratch / "out").string()) +
                                "; } 2>&1 | cat >" + ShellQuote((scratch / "err").string()) + "; }";
    const int status = std::system(("/bin/bash -c " + ShellQuote(command)).c_str());
    CliRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const auto out = ReadBytes(scratch / "out");
    const auto err = ReadBytes(scratch / "err");
    run.out.assign(reinterpret_cast<const char*>(out.data()), out.size());
    run.err.assign(reinterpret_cast<const char*>(err.data()), err.size());
    return run;
}

}  // namespace quorvel::test
