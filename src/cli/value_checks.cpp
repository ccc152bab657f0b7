/*
 * Checks typed values before a command uses them, refusing through the context; callers stop on
 * false or nullopt.
 */
#include "cli/value_checks.h"

#include <fmt/format.h>

#include "core/common/cp1252.h"

namespace quorvel::cli {

bool CheckRange(CliContext& context, const std::string& what, double value, double lowest, double highest)
{
    // Written as a test for being inside, so that NaN, which fails both comparisons, is refused.
    if (value >= lowest && value <= highest) {
        return true;
    }
    context.Refuse(fmt::format("{} must be from {:g} to {:g}", what, lowest, highest));
    return false;
}

std::optional<std::string> StoredName(CliContext& context, const std::string& typed)
{
    if (const auto unstorable = FirstUnstorableCharacter(typed)) {
        // Converting there and back turns undecodable bytes into '?', which keeps the message
        // printable.
        context.Refuse(
            unstorable->empty()
                ? fmt::format("\"{}\" is not UTF-8 text", Cp1252ToUtf8(Utf8ToCp1252(typed)))
                : fmt::format("\"{}\" cannot be stored: the files have no letter {}", typed, *unstorable));
        return std::nullopt;
    }
    return Utf8ToCp1252(typed);
}

}  // namespace quorvel::cli
