/*
 * Formats numbers as text for listings and grid cells, either bare or right-aligned in a field of
 * blanks. In the fixed-width forms a zero shows as blanks, while DecimalText and NumberText write
 * it as a digit. A width is a minimum: a longer number is kept whole and widens its field, and a
 * negative width counts as 0.
 */
#include "core/reports/number_fields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/common/rounding.h"

namespace quorvel {
namespace {

// Room for any long with its sign.
using DigitBuffer = std::array<char, 24>;

// The view points into `buffer`, so it must be used or copied before the buffer is reused or goes
// away.
std::string_view Digits(DigitBuffer& buffer, long value)
{
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

std::string RightAligned(std::string_view text, int width)
{
    const auto w = static_cast<std::size_t>(width > 0 ? width : 0);
    if (text.size() >= w) {
        return std::string(text);
    }
    std::string field(w, ' ');
    text.copy(field.data() + (w - text.size()), text.size());
    return field;
}

}  // namespace

std::string DecimalText(long value)
{
    DigitBuffer buffer;
    return std::string(Digits(buffer, value));
}

void AppendNumberField(std::string& out, long value, int width)
{
    // The field is laid out right to left in a buffer of blanks and added in one piece: the listings
    // add some 600,000 of them. A field wider than the buffer gets its further blanks first.
    std::array<char, 32> field;
    field.fill(' ');
    auto first = field.end();
    // Zero writes no digit, leaving `first` at the end and the field all blanks.
    if (value != 0) {
        const bool negative = value < 0;
        // Negated as unsigned, since the lowest long has no positive counterpart and negating it
        // as a long would overflow.
        auto magnitude =
            negative ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
        do {
            *--first = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (negative) {
            *--first = '-';
        }
    }
    const auto w = static_cast<std::size_t>(width > 0 ? width : 0);
    // For -42 in width 5, three characters are written and five are taken from the buffer's end: "
    // -42". For 12345 in width 3, all five digits are kept.
    const auto length = std::max(w, static_cast<std::size_t>(field.end() - first));
    if (length > field.size()) {
        out.append(length - field.size(), ' ');
    }
    out.append(field.end() - static_cast<std::ptrdiff_t>(std::min(length, field.size())), field.end());
}

std::string FormatNumberField(long value, int width)
{
    std::string field;
    AppendNumberField(field, value, width);
    return field;
}

std::string FormatDecimalField(float value, int width)
{
    if (value == 0 || !std::isfinite(value)) {
        return std::string(static_cast<std::size_t>(width > 0 ? width : 0), ' ');
    }
    // Works in whole tenths: 12.34 gives 123 and prints as "12.3", while 0.25 gives 2.5, which
    // rounds to the even 2.
    const long tenths = RoundHalfEven(static_cast<double>(value) * 10);
    const long whole = std::labs(tenths) / 10;
    // The sign comes from the rounded tenths, so -0.04 prints as ".0" without a minus; -0.5 prints
    // as "-.5", with no zero before the point.
    std::string text = tenths < 0 ? "-" : "";
    DigitBuffer buffer;
    if (whole > 0) {
        text += Digits(buffer, whole);
    }
    text += '.';
    text += static_cast<char>('0' + std::labs(tenths) % 10);
    return RightAligned(text, width);
}

std::string NumberText(long value)
{
    DigitBuffer buffer;
    std::string text = " ";
    text += Digits(buffer, value);
    text += ' ';
    return text;
}

}  // namespace quorvel
