#include "core/reports/number_fields.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "core/common/rounding.h"

namespace quorvel {
namespace {

std::string RightAligned(const std::string& text, int width)
{
    const auto w = static_cast<std::size_t>(width > 0 ? width : 0);
    return text.size() >= w ? text : std::string(w - text.size(), ' ') + text;
}

}  // namespace

std::string FormatNumberField(long value, int width)
{
    if (value == 0) {
        return std::string(static_cast<std::size_t>(width > 0 ? width : 0), ' ');
    }
    return RightAligned(fmt::format("{}", value), width);
}

std::string FormatDecimalField(float value, int width)
{
    if (value == 0 || !std::isfinite(value)) {
        return std::string(static_cast<std::size_t>(width > 0 ? width : 0), ' ');
    }
    const long tenths = RoundHalfEven(static_cast<double>(value) * 10);
    const long whole = std::labs(tenths) / 10;
    std::string text = tenths < 0 ? "-" : "";
    if (whole > 0) {
        text += fmt::format("{}", whole);
    }
    text += fmt::format(".{}", std::labs(tenths) % 10);
    return RightAligned(text, width);
}

std::string NumberText(long value)
{
    return fmt::format(" {} ", value);
}

}  // namespace quorvel
