#pragma once

#include <string_view>

#include "core/data/data_folder.h"
#include "core/data/player_record.h"
#include "core/data/record_file.h"

namespace quorvel {

// A competition: a headerless file of player records, record n being player n.
using CompetitionFile = TypedRecordFile<PlayerRecord, kPlayerRecordLength>;

inline CompetitionFile OpenCompetitionFile(const DataFolder& folder, std::string_view name)
{
    return CompetitionFile(folder.Resolve(name));
}

}  // namespace quorvel
