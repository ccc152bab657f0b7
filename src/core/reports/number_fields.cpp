#include "core/reports/number_fields.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/common/rounding.h"

namespace quorvel {
namespace {

// Room for any long with its sign.
using DigitBuffer = std::array<char, 24>;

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
    const auto w = static_cast<std::size_t>(width > 0 ? width : 0);
    if (value == 0) {
        out.append(w, ' ');
        return;
    }
    DigitBuffer buffer;
    const std::string_view digits = Digits(buffer, value);
    // The field is laid out in place and added in one piece: the listings write some 600,000 of them.
    const std::size_t blanks = digits.size() < w ? w - digits.size() : 0;
    const std::size_t start = out.size();
    out.resize(start + blanks + digits.size(), ' ');
    digits.copy(out.data() + start + blanks, digits.size());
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
    const long tenths = RoundHalfEven(static_cast<double>(value) * 10);
    const long whole = std::labs(tenths) / 10;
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
