#pragma once

#include <nlohmann/json.hpp>

namespace quorvel::cli {

// A Single or a Double as the shortest decimal that reads back to the same value.
nlohmann::ordered_json ShortestNumber(float value);
nlohmann::ordered_json ShortestNumber(double value);

// Every named field of a record under its own name: texts trimmed and in UTF-8, arrays as arrays.
template <class Rec>
nlohmann::ordered_json RecordToJson(const Rec& record);

}  // namespace quorvel::cli

#include "cli/json_fields_impl.h"
