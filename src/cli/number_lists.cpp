/*
 * Cuts text at its commas and reads the pieces as whole or decimal numbers, all or nothing: one
 * piece that does not parse makes the whole list nullopt.
 */
#include "cli/number_lists.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "core/common/box_text.h"

namespace quorvel::cli {

namespace {

template <class T>
std::optional<std::vector<T>> ParseList(const std::string& text)
{
    std::vector<T> values;
    for (const std::string& item : SplitCommaList(text)) {
        T value{};
        const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
        // The number must use up the whole piece: 4x, +4 and a value too large for T are refused.
        // Empty text splits into one empty piece, so it is refused too.
        if (item.empty() || ec != std::errc{} || end != item.data() + item.size()) {
            return std::nullopt;
        }
        if constexpr (std::is_floating_point_v<T>) {
            // from_chars reads inf and nan without an error.
            if (!std::isfinite(value)) {
                return std::nullopt;
            }
        }
        values.push_back(value);
    }
    return values;
}

}  // namespace

std::vector<std::string> SplitCommaList(std::string_view text)
{
    std::vector<std::string> values;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        const auto piece =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        values.emplace_back(TrimBlanks(piece));
        // Tested after the piece is added, so a trailing comma still yields a last, empty piece.
        if (comma == std::string_view::npos) {
            return values;
        }
        start = comma + 1;
    }
}

std::optional<std::vector<long>> ParseWholeNumbers(const std::string& text)
{
    return ParseList<long>(text);
}

std::optional<std::vector<double>> ParseDecimalNumbers(const std::string& text)
{
    return ParseList<double>(text);
}

}  // namespace quorvel::cli
