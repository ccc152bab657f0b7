#include "cli/json_number.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>

namespace quorvel::cli {
namespace {

constexpr std::uint64_t kMostFastDigits = 999'999'999'999'999;  // 15 digits
constexpr int kMostExactPower = 22;                             // 10^22 is the last exact power of ten

constexpr std::array<double, kMostExactPower + 1> kPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool FastPathFits(Decimal decimal)
{
    return decimal.digits <= kMostFastDigits && decimal.exponent >= -kMostExactPower &&
           decimal.exponent <= kMostExactPower;
}

// The digits and the power of ten of std::to_chars's shortest text: fixed ("0.0001", "33554488") or
// with an exponent ("1.5e+20"). Trailing zeros of a whole number are taken into the power.
template <class F>
Decimal ShortestDecimalOf(F value)
{
    char text[32];
    const char* const end = std::to_chars(text, text + sizeof text, std::fabs(value)).ptr;
    Decimal decimal;
    const char* at = text;
    bool inFraction = false;
    for (; at != end && *at != 'e'; ++at) {
        if (*at == '.') {
            inFraction = true;
        } else {
            decimal.digits = 10 * decimal.digits + static_cast<std::uint64_t>(*at - '0');
            decimal.exponent -= inFraction ? 1 : 0;
        }
    }
    if (at != end) {
        int exponent = 0;
        std::from_chars(at + (at[1] == '+' ? 2 : 1), end, exponent);  // from_chars takes '-' but not '+'
        decimal.exponent += exponent;
    }
    while (decimal.digits != 0 && decimal.digits % 10 == 0) {
        decimal.digits /= 10;
        ++decimal.exponent;
    }
    return decimal;
}

// Whether `shortest` is so far inside the interval of decimals that read back as `value` (half the
// gap to either neighbour) that Grisu2, whose interval is narrower by its rounding errors (a few parts
// in 2^62), finds it too. Both then print the same digits: with at most 15 digits no other decimal of
// that length is as close, and none shorter reads back as the value. Near the edge Grisu2 may give
// more digits than needed (6.6467647000000004e-18), so the library itself prints those.
bool GrisuFindsShortest(double value, Decimal shortest)
{
    // The distance from the decimal to the value, exactly, by a fused multiply-add: the rounding
    // error of a product, or the remainder of a quotient, is itself a Double.
    double distance = 0;
    double scale = 1;
    if (shortest.exponent >= 0) {
        const double power = kPowersOfTen[static_cast<std::size_t>(shortest.exponent)];
        distance = std::fma(static_cast<double>(shortest.digits), power, -value);
    } else {
        scale = kPowersOfTen[static_cast<std::size_t>(-shortest.exponent)];
        distance = std::fma(-value, scale, static_cast<double>(shortest.digits));
    }
    // The neighbour on the decimal's side: a positive Double's bit pattern one step up or down.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const double neighbour = std::bit_cast<double>(distance > 0 ? bits + 1 : bits - 1);
    const double halfGap = std::fabs(neighbour - value) / 2;
    return std::fabs(distance) <= halfGap * scale * (15.0 / 16.0);
}

}  // namespace

Decimal ShortestDecimal(float value)
{
    return ShortestDecimalOf(value);
}

Decimal ShortestDecimal(double value)
{
    return ShortestDecimalOf(value);
}

std::optional<double> NearestDouble(Decimal decimal)
{
    if (!FastPathFits(decimal)) {
        return std::nullopt;
    }
    const auto digits = static_cast<double>(decimal.digits);
    return decimal.exponent >= 0 ? digits * kPowersOfTen[static_cast<std::size_t>(decimal.exponent)]
                                 : digits / kPowersOfTen[static_cast<std::size_t>(-decimal.exponent)];
}

char* LibraryNumberText(char* at, double value, Decimal shortest)
{
    const double magnitude = std::fabs(value);
    if (magnitude == 0 || !FastPathFits(shortest) || !GrisuFindsShortest(magnitude, shortest)) {
        return nlohmann::detail::to_chars(at, at + 32, value);
    }
    if (std::signbit(value)) {
        *at++ = '-';
    }
    const int length = static_cast<int>(std::to_chars(at, at + 16, shortest.digits).ptr - at);
    // The library's own layout of its digits: fixed from 10^-5 up to 10^15, else an exponent.
    constexpr int kMinExp = -4;
    constexpr int kMaxExp = std::numeric_limits<double>::digits10;
    return nlohmann::detail::dtoa_impl::format_buffer(at, length, shortest.exponent, kMinExp, kMaxExp);
}

namespace {

// A Double written as an integer where it is whole and below 10^15, as the library writes it; else nullptr.
char* WholeNumberText(char* at, double value)
{
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        return std::to_chars(at, at + kLongestNumberText, static_cast<std::int64_t>(value)).ptr;
    }
    return nullptr;
}

constexpr std::string_view kNull = "null";

char* NullText(char* at)
{
    std::memcpy(at, kNull.data(), kNull.size());
    return at + kNull.size();
}

}  // namespace

char* NumberText(char* at, double value)
{
    if (!std::isfinite(value)) {
        return NullText(at);
    }
    if (char* const end = WholeNumberText(at, value)) {
        return end;
    }
    return LibraryNumberText(at, value,
                             ShortestDecimal(value));  // a Double's shortest decimal reads back as itself
}

char* NumberText(char* at, float value)
{
    if (!std::isfinite(value)) {
        return NullText(at);
    }
    // The Double nearest to the Single's shortest decimal: 12.7 for the Single nearest 12.7.
    const Decimal shortest = ShortestDecimal(value);
    double nearest = 0;
    if (const auto fast = NearestDouble(shortest)) {
        nearest = std::copysign(*fast, static_cast<double>(value));
    } else {
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, value).ptr;
        std::from_chars(text, end, nearest);
    }
    if (char* const end = WholeNumberText(at, nearest)) {
        return end;
    }
    return LibraryNumberText(at, nearest, shortest);
}

}  // namespace quorvel::cli
