/*
 * Cuts a text at its commas and trims each piece.
 */
#include "cli/comma_list.h"

#include "core/common/box_text.h"

namespace quorvel::cli {

std::vector<std::string> SplitCommaList(std::string_view text)
{
    std::vector<std::string> values;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        const auto piece = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        values.emplace_back(TrimBlanks(piece));
        // The piece after the last comma counts too: "4," gives "4" and "", and an empty text
        // gives one empty value.
        if (comma == std::string_view::npos) {
            return values;
        }
        start = comma + 1;
    }
}

}  // namespace quorvel::cli
