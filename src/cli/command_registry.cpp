/*
 * Keeps the list of commands and picks the one that a command line needs set up. The search first
 * skips the program's own options to find the place of the name, then looks that word up in the
 * list. Finding nothing at either step gives nullptr.
 */
#include "cli/command_registry.h"

#include <algorithm>

namespace quorvel::cli {

std::vector<CommandEntry>& Commands()
{
    // Built at the first call, so registrations made during static initialization find the list
    // ready, whichever source file comes first.
    static std::vector<CommandEntry> commands;
    return commands;
}

namespace {

const CommandEntry* CommandNamed(const std::string& word, const std::vector<CommandEntry>& commands)
{
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [&word](const CommandEntry& entry) { return entry.name == word; });
    // Points into the caller's vector, so it holds only until that vector grows or goes away.
    return found == commands.end() ? nullptr : &*found;
}

// The place of the command's name: the first word that is neither one of the program's options nor
// its value; words.size() when something else comes first.
std::size_t NamePlace(const std::vector<std::string>& words, const std::vector<std::string>& valueOptions)
{
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (!word.starts_with('-')) {
            return i;
        }
        const bool optionThenValue =
            std::find(valueOptions.begin(), valueOptions.end(), word) != valueOptions.end();
        const bool optionWithValue =
            std::any_of(valueOptions.begin(), valueOptions.end(),
                        [&word](const std::string& option) { return word.starts_with(option + "="); });
        if (optionThenValue) {
            // Steps over the option's value as well: in `--data-dir DIR settings` the index goes
            // from 0 to 2. If the option is the last word, the loop simply ends.
            ++i;
        } else if (!optionWithValue) {
            // An option not listed in valueOptions, such as --help, ends the search, and the
            // caller gets nullptr.
            break;
        }
    }
    return words.size();
}

}  // namespace

const CommandEntry* CommandToSetUp(const std::vector<std::string>& words,
                                   const std::vector<std::string>& valueOptions,
                                   const std::vector<CommandEntry>& commands)
{
    const std::size_t place = NamePlace(words, valueOptions);
    return place < words.size() ? CommandNamed(words[place], commands) : nullptr;
}

}  // namespace quorvel::cli
