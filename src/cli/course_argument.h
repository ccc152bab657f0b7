#pragma once

#include "cli/cli_context.h"

namespace quorvel::cli {

// Checks a --course number before a competition is changed: "Enter Course Rating First" while no
// setting exists, otherwise the number must be one of the settings. Reports the refusal itself.
bool CheckCourseArgument(CliContext& context, int courseNo);

}  // namespace quorvel::cli
