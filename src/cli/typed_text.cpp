#include "cli/typed_text.h"

namespace quorvel::cli {

CLI::Validator TypedAs(KeyMode mode, const std::string& what)
{
    return CLI::Validator(
        [mode, what](std::string& text) -> std::string {
            for (const char c : text) {
                if (c == ',' || c == ' ') {
                    continue;  // separators of a list
                }
                if (KeyFilter(mode, static_cast<unsigned char>(c), false).beep) {
                    return "'" + text + "' is not " + what;
                }
            }
            return {};
        },
        what);
}

}  // namespace quorvel::cli
