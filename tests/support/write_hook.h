#pragma once

#include <csignal>
#include <filesystem>
#include <string>

#include "core/data/atomic_file.h"

namespace quorvel::test {

// Makes one step of the file layer fail (with `error`) or end the process (with SIGKILL) for as long
// as it lives. `fileNamePart` limits it to files whose name contains that text (empty: every file);
// `occurrence` picks the nth such step (1 = the first).
class WriteHookFault {
public:
    enum class Action { Fail, Kill };

    WriteHookFault(WriteStep step, Action action, std::string fileNamePart = {}, int occurrence = 1,
                   int error = 5 /* EIO */)
    {
        SetWriteStepHook([=, seen = 0](WriteStep at, const std::filesystem::path& file) mutable {
            if (at != step || file.filename().string().find(fileNamePart) == std::string::npos ||
                ++seen != occurrence) {
                return 0;
            }
            if (action == Action::Kill) {
                std::raise(SIGKILL);
            }
            return error;
        });
    }
    ~WriteHookFault() { SetWriteStepHook({}); }
    WriteHookFault(const WriteHookFault&) = delete;
    WriteHookFault& operator=(const WriteHookFault&) = delete;
};

}  // namespace quorvel::test
