/*
 * Reads numbers from typed text without ever failing, and narrows them to the 16 bits a record
 * field holds. TextInteger chains the steps: TextValue parses, the value is rounded, and ToInt16
 * limits it.
 */
#include "core/entry/box_value.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/common/rounding.h"

namespace quorvel {

double TextValue(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    // Collecting just sign, digits and one point keeps strtod from seeing exponents or
    // hexadecimal: "1e5" reads as 1.
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        number += text[i++];
    }
    bool point = false;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            digits = true;
            number += c;
        } else if (c == '.' && !point) {
            point = true;
            number += c;
        } else {
            break;
        }
    }
    // A sign or point without a digit, such as "-.", counts as no number.
    if (!digits) {
        return 0;
    }
    return std::strtod(number.c_str(), nullptr);
}

std::int16_t ToInt16(long value)
{
    return static_cast<std::int16_t>(std::clamp<long>(value, std::numeric_limits<std::int16_t>::min(),
                                                      std::numeric_limits<std::int16_t>::max()));
}

std::int16_t TextInteger(std::string_view text)
{
    // Bounded before rounding so that a very long number still fits the integer type. The bound
    // lies far outside 16 bits, so it does not alter the result: "40000" still ends as 32767.
    const double value = std::clamp(TextValue(text), -1.0e6, 1.0e6);
    return ToInt16(RoundHalfEven(value));
}

std::string_view TrimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace quorvel
