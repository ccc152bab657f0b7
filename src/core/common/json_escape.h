#pragma once

#include <array>
#include <string_view>

namespace quorvel {

// How a JSON string holds an ASCII byte: the escape for a quote, a backslash or a control character
// (\b, \f, \n, \r, \t, else \u00XX, made in `buffer`), or an empty view for a byte written as it is.
inline std::string_view JsonEscape(unsigned char byte, std::array<char, 6>& buffer)
{
    switch (byte) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\b':
            return "\\b";
        case '\f':
            return "\\f";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            break;
    }
    if (byte >= 0x20) {
        return {};
    }
    static constexpr std::string_view kHex = "0123456789abcdef";
    buffer = {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 0x0F]};
    return {buffer.data(), buffer.size()};
}

}  // namespace quorvel
