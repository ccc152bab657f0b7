#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::cli {

// "4,5,,3" -> {"4", "5", "", "3"}: every value, empty ones included, blanks around them removed.
std::vector<std::string> SplitCommaList(std::string_view text);

// "4,4,3,5": whole numbers separated by commas (blanks around them allowed). Empty on any other text.
std::optional<std::vector<long>> ParseWholeNumbers(const std::string& text);

// "35.2,36.1": decimal numbers separated by commas.
std::optional<std::vector<double>> ParseDecimalNumbers(const std::string& text);

}  // namespace quorvel::cli
