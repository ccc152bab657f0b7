#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "core/common/result.h"

namespace quorvel {

// One pass of a reading command over a file of fixed-length records: the whole records in order,
// read a piece of 128 KB at a time into one buffer that the pieces share, so that a
// competition of 32,767 players (44 MB) is read once, byte by byte, and never held whole. `visit`
// gets each record's bytes and its number (from 1). Returns how many bytes follow the last whole
// record; a missing file has no records.
using RecordVisit = std::function<void(const std::uint8_t* record, std::size_t number)>;
Result<std::uint64_t> ForEachRecord(const std::filesystem::path& path, std::size_t recordLength,
                                    const RecordVisit& visit);

}  // namespace quorvel
