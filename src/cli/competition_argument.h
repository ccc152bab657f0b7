#pragma once

#include <string>

#include "core/data/data_folder.h"

namespace quorvel::cli {

// The competition a command names: the file as typed (in any case) when it exists, else the name a
// new competition of that name gets ("league" -> LEAGUE.REC).
std::string CompetitionArgument(const DataFolder& folder, const std::string& typed);

}  // namespace quorvel::cli
