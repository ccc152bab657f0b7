#pragma once

#include <optional>
#include <string>

#include "cli/cli_context.h"

namespace quorvel::cli {

// The windows' boxes hold their values to a range; a command refuses (exit 1) any value outside it
// with a message that gives the range. Returns false after refusing.
bool CheckRange(CliContext& context, const std::string& what, double value, double lowest, double highest);

// A typed name as the records keep it (Windows-1252). Refuses text that is not UTF-8, or that holds a
// character Windows-1252 has no form for, naming that character.
std::optional<std::string> StoredName(CliContext& context, const std::string& typed);

}  // namespace quorvel::cli
