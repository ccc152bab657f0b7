/*
 * Makes a CLI11 validator that puts each character through KeyFilter and reports the first beep as
 * an error; an empty result accepts the text.
 */
#include "cli/typed_text.h"

namespace quorvel::cli {

CLI::Validator TypedAs(KeyMode mode, const std::string& what, bool list)
{
    // Captures copies, since the validator outlives this call.
    return CLI::Validator(
        [mode, what, list](std::string& text) -> std::string {
            for (const char c : text) {
                if (list && (c == ',' || c == ' ')) {
                    continue;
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
