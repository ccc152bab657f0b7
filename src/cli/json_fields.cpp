#include "cli/json_fields.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace quorvel::cli {

namespace {

template <class T>
nlohmann::ordered_json Shortest(T value)
{
    if (!std::isfinite(value)) {
        return nullptr;  // JSON has no NaN or infinity
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string text(buffer, result.ptr);
    // The double nearest to the shortest text prints as that text again.
    const double asDouble = std::strtod(text.c_str(), nullptr);
    if (asDouble == std::trunc(asDouble) && std::fabs(asDouble) < 1e15) {
        return static_cast<long long>(asDouble);
    }
    return asDouble;
}

}  // namespace

nlohmann::ordered_json ShortestNumber(float value)
{
    return Shortest(value);
}
nlohmann::ordered_json ShortestNumber(double value)
{
    return Shortest(value);
}

}  // namespace quorvel::cli
