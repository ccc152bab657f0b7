/*
 * Prepares what a command needs before its own work: the date, the data folder, the lock on it and
 * the opened data files, in that order. A step that fails prints its reason, sets the exit status
 * and stops the rest. The lock comes before the files are opened because an interrupted change may
 * have to be finished first, and it stays in the context while the command works.
 */
#include "cli/cli_context.h"

#include <chrono>
#include <ctime>
#include <iostream>

#include "core/data/file_change.h"

namespace quorvel::cli {

namespace {

// The C library counts years from 1900 and months from 0, so tm_year 125 and tm_mon 0 become year
// 2025, month 1.
CalendarDate SystemToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace

bool CliContext::Open(bool writes)
{
    if (!todayOption.empty()) {
        const auto parsed = ParseIsoDate(todayOption);
        if (!parsed) {
            std::cerr << "--today must be a date written YYYY-MM-DD\n";
            // A badly written date ends with status 2, while refusals that go through Refuse end
            // with 1.
            exitCode = 2;
            return false;
        }
        today = *parsed;
    } else {
        today = SystemToday();
    }

    folder.emplace(dataDir.empty() ? DataFolder::DefaultLocation() : std::filesystem::path(dataDir));
    // A reading command creates nothing, not even the folder.
    if (auto usable = writes ? folder->Prepare() : folder->Exists(); !usable) {
        Refuse(kWrongPathMessage);
        return false;
    }
    if (!TakeLock(writes)) {
        return false;
    }
    auto openedFiles = OpenDataFiles(*folder, writes);
    if (!openedFiles) {
        Refuse(openedFiles.error());
        return false;
    }
    opened = std::move(openedFiles.value());
    return true;
}

// Returning true does not mean that a lock is held: a reader let in beside the desktop program has
// none, and it leaves an interrupted change alone.
bool CliContext::TakeLock(bool writes)
{
    const auto holder = writes ? LockHolder::Writer : LockHolder::Reader;
    auto acquired = FolderLock::Acquire(folder->root(), holder);
    if (!acquired) {
        // While the desktop program is open, reading commands read the files as last saved.
        if (writes || acquired.error().reason != Reason::AlreadyActivated) {
            Refuse(acquired.error());
            return false;
        }
        return true;
    }
    lock.emplace(std::move(acquired.value()));
    if (!HasInterruptedChange(folder->root())) {
        return true;
    }
    // Finishing a change that a crash interrupted needs the folder alone, even for a reader.
    if (!writes) {
        // The reader's own shared hold has to go first, or it would stand in the way of holding
        // the folder alone.
        lock.reset();
        if (auto alone = FolderLock::Acquire(folder->root(), LockHolder::Writer)) {
            FinishInterruptedChange();
        }
        // The exclusive lock ended with the if block above, so the shared one can be taken again.
        // When the exclusive lock was not to be had, the recovery is skipped and reading goes on.
        auto shared = FolderLock::Acquire(folder->root(), LockHolder::Reader);
        if (!shared) {
            Refuse(shared.error());
            return false;
        }
        lock.emplace(std::move(shared.value()));
        return true;
    }
    FinishInterruptedChange();
    return true;
}

void CliContext::FinishInterruptedChange()
{
    // The message only informs; the exit status stays as it was.
    if (auto told = RecoverInterruptedChange(folder->root())) {
        std::cerr << *told << '\n';
    }
}

void CliContext::Refuse(const std::string& message)
{
    std::cerr << message << '\n';
    exitCode = 1;
}

bool CliContext::Check(const Status& status)
{
    if (!status) {
        Refuse(status.error());
        return false;
    }
    return true;
}

}  // namespace quorvel::cli
