#include "cli/number_lists.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace quorvel::cli {

namespace {

template <class T>
std::optional<std::vector<T>> ParseList(const std::string& text)
{
    std::vector<T> values;
    std::string_view rest = text;
    while (true) {
        const auto comma = rest.find(',');
        std::string_view item = rest.substr(0, comma);
        while (!item.empty() && item.front() == ' ') {
            item.remove_prefix(1);
        }
        while (!item.empty() && item.back() == ' ') {
            item.remove_suffix(1);
        }
        T value{};
        const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
        if (item.empty() || ec != std::errc{} || end != item.data() + item.size()) {
            return std::nullopt;
        }
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) {
                return std::nullopt;
            }
        }
        values.push_back(value);
        if (comma == std::string_view::npos) {
            return values;
        }
        rest.remove_prefix(comma + 1);
    }
}

}  // namespace

std::optional<std::vector<long>> ParseWholeNumbers(const std::string& text)
{
    return ParseList<long>(text);
}

std::optional<std::vector<double>> ParseDecimalNumbers(const std::string& text)
{
    return ParseList<double>(text);
}

}  // namespace quorvel::cli
