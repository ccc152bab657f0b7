#pragma once

#include <string>
#include <vector>

#include "cli/cli_context.h"
#include "core/data/player_record.h"

namespace quorvel::cli {

// The player records of the competition file COMP of the data folder; refuses (and returns false) when
// the name is not a bare file name or no such file exists.
bool LoadCompetitionRecords(CliContext& context, const std::string& name, std::vector<PlayerRecord>& players);

}  // namespace quorvel::cli
