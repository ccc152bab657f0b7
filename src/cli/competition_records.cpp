/*
 * Reads a whole competition into memory, after checking the name and that the file exists.
 */
#include "cli/competition_records.h"

#include <filesystem>

#include "core/data/competition_file.h"

namespace quorvel::cli {

bool LoadCompetitionRecords(CliContext& context, const std::string& name, std::vector<PlayerRecord>& players)
{
    if (auto valid = ValidateBareName(name); !valid) {
        context.Refuse(valid.error());
        return false;
    }
    const auto file = OpenCompetitionFile(context.data(), name);
    std::error_code ec;
    // With the error code, a file system error counts as "no such file" instead of throwing.
    if (!std::filesystem::is_regular_file(file.raw().path(), ec)) {
        context.Refuse("No competition file " + name);
        return false;
    }
    auto all = file.ReadAll();
    if (!all) {
        context.Refuse(all.error());
        return false;
    }
    // Replaced only on success; a refusal leaves the caller's list as it was.
    players = std::move(all->records);
    return true;
}

}  // namespace quorvel::cli
