/*
 * Polls the core for disk warnings with a timer and shows each in its own message.
 */
#include "gui/common/disk_warnings_watch.h"

#include <QApplication>

#include "core/data/disk_warnings.h"
#include "gui/common/message_box.h"

namespace quorvel::gui {

namespace {
constexpr int kCheckIntervalMs = 250;
}

DiskWarningsWatch::DiskWarningsWatch(QObject* parent) : QObject(parent)
{
    connect(&timer_, &QTimer::timeout, this, &DiskWarningsWatch::ShowPending);
    timer_.start(kCheckIntervalMs);
}

void DiskWarningsWatch::ShowPending()
{
    // A message box runs its own event loop, so the timer can call this again while one is open.
    for (const auto& warning : TakeDiskWarnings()) {
        Inform(QApplication::activeWindow(), QString::fromStdString(warning), kAttention);
    }
}

}  // namespace quorvel::gui
