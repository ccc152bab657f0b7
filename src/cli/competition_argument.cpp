/*
 * Prefers a file that exists under the typed name; otherwise completes the name, or returns it
 * unchanged when that fails.
 */
#include "cli/competition_argument.h"

#include "core/data/competition_files.h"

namespace quorvel::cli {

std::string CompetitionArgument(const DataFolder& folder, const std::string& typed)
{
    if (CompetitionFileExists(folder, typed)) {
        return typed;
    }
    auto completed = CompleteCompetitionName(typed);
    return completed ? *completed : typed;
}

}  // namespace quorvel::cli
