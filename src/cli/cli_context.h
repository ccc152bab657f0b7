#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/common/date.h"
#include "core/common/result.h"
#include "core/data/data_files.h"
#include "core/data/folder_lock.h"

namespace quorvel::cli {

// What every command shares: the options of the program, the opened data folder and the exit status.
struct CliContext {
    std::string dataDir;      // --data-dir; empty = the default location
    std::string todayOption;  // --today YYYY-MM-DD; empty = the system date
    int exitCode = 0;

    std::optional<DataFolder> folder;
    std::optional<FolderLock> lock;
    OpenedDataFiles opened;
    CalendarDate today;

    // Opens the data folder as the start-up does. A command that changes files passes `writes`: it
    // holds the folder alone and refuses while the desktop program holds it; a reading command shares
    // it with other readers and writes nothing. Either first finishes a change that a crash
    // interrupted. Returns false after reporting the refusal (exitCode is then 1).
    bool Open(bool writes);

    // Prints the message on stderr and sets exit status 1.
    void Refuse(const std::string& message);
    void Refuse(const Error& error) { Refuse(error.message); }

    // Prints a failed status and returns false; returns true for success.
    bool Check(const Status& status);

    const DataFolder& data() const { return *folder; }

private:
    bool TakeLock(bool writes);
    void FinishInterruptedChange();
};

}  // namespace quorvel::cli
