#include "cli/cli_context.h"

#include <chrono>
#include <ctime>
#include <iostream>

#include "cli/command_registry.h"

namespace quorvel::cli {

std::vector<CommandRegistrar>& CommandRegistrars()
{
    static std::vector<CommandRegistrar> registrars;
    return registrars;
}

namespace {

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
            exitCode = 2;
            return false;
        }
        today = *parsed;
    } else {
        today = SystemToday();
    }

    folder.emplace(dataDir.empty() ? DataFolder::DefaultLocation() : std::filesystem::path(dataDir));
    bool canWrite = true;
    if (auto prepared = folder->Prepare(); !prepared) {
        if (writes) {
            Refuse(kWrongPathMessage);
            return false;
        }
        canWrite = false;
    } else {
        auto acquired = FolderLock::Acquire(folder->root());
        if (acquired) {
            lock.emplace(std::move(acquired.value()));
        } else if (writes) {
            Refuse(acquired.error());
            return false;
        } else {
            canWrite = false;  // another copy holds the folder: read without touching anything
        }
    }
    auto openedFiles = OpenDataFiles(*folder, canWrite);
    if (!openedFiles) {
        Refuse(openedFiles.error());
        return false;
    }
    opened = std::move(openedFiles.value());
    return true;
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
