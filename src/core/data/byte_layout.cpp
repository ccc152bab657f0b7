/*
 * Fills a fixed-width text field to its last byte, so "AB" at width 4 becomes "AB" and two spaces.
 */
#include "core/data/byte_layout.h"

#include <algorithm>

namespace quorvel::layout {

void WriteText(std::uint8_t* at, std::size_t width, std::string_view text)
{
    const std::size_t used = std::min(width, text.size());
    std::memcpy(at, text.data(), used);
    std::memset(at + used, ' ', width - used);
}

}  // namespace quorvel::layout
