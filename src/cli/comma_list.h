#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvel::cli {

// "4,5,,3" -> {"4", "5", "", "3"}: every value, empty ones included, blanks around them removed.
std::vector<std::string> SplitCommaList(std::string_view text);

}  // namespace quorvel::cli
