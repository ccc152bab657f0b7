/*
 * Collects warning texts in one process-wide list; reporting appends and taking empties it, both
 * under its mutex, so threads may report at once.
 */
#include "core/data/disk_warnings.h"

#include <mutex>
#include <utility>

namespace quorvel {
namespace {

struct WarningList {
    std::mutex mutex;
    std::vector<std::string> texts;
};

WarningList& Warnings()
{
    // Built on first use, whichever function comes first.
    static WarningList list;
    return list;
}

}  // namespace

void ReportDiskWarning(std::string text)
{
    auto& list = Warnings();
    const std::lock_guard guard(list.mutex);
    list.texts.push_back(std::move(text));
}

std::vector<std::string> TakeDiskWarnings()
{
    auto& list = Warnings();
    const std::lock_guard guard(list.mutex);
    return std::exchange(list.texts, {});
}

}  // namespace quorvel
