#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorvel::cli {

// "4,4,3,5": whole numbers separated by commas (blanks around them allowed). Empty on any other text.
std::optional<std::vector<long>> ParseWholeNumbers(const std::string& text);

// "35.2,36.1": decimal numbers separated by commas.
std::optional<std::vector<double>> ParseDecimalNumbers(const std::string& text);

}  // namespace quorvel::cli
