#pragma once

#include <string>
#include <vector>

namespace quorvel {

// What went wrong after a change was already made, such as a disk that could not confirm it keeps
// a renamed file. The change counts as done; the programs tell the user these after each command.
void ReportDiskWarning(std::string text);

// The warnings reported since the last call, oldest first.
std::vector<std::string> TakeDiskWarnings();

}  // namespace quorvel
