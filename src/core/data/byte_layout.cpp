#include "core/data/byte_layout.h"

#include <algorithm>

namespace quorvel::layout {

std::string ReadText(const std::uint8_t* at, std::size_t width)
{
    std::size_t length = width;
    while (length > 0 && (at[length - 1] == ' ' || at[length - 1] == 0)) {
        --length;
    }
    return std::string(reinterpret_cast<const char*>(at), length);
}

void WriteText(std::uint8_t* at, std::size_t width, std::string_view text)
{
    const std::size_t used = std::min(width, text.size());
    std::memcpy(at, text.data(), used);
    std::memset(at + used, ' ', width - used);
}

}  // namespace quorvel::layout
