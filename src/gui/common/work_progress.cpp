/*
 * Shows a cancellable dialog for long work, driven by the working code calling Step between
 * pieces. No timer runs: the first Step after the delay creates the dialog.
 */
#include "gui/common/work_progress.h"

#include <QCoreApplication>
#include <QProgressDialog>

using namespace Qt::StringLiterals;

namespace quorvel::gui {

namespace {

// Shared by all instances and read at each Step until the dialog exists.
int delayMs = 500;

}  // namespace

void WorkProgress::SetDelay(int milliseconds)
{
    delayMs = milliseconds;
}

WorkProgress::WorkProgress(QWidget* parent, QString caption) : parent_(parent), caption_(std::move(caption))
{
    clock_.start();
}

WorkProgress::~WorkProgress() = default;

bool WorkProgress::Step(const QString& status)
{
    if (dialog_ == nullptr) {
        if (clock_.elapsed() < delayMs) {
            return true;
        }
        dialog_ = std::make_unique<QProgressDialog>(status, u"Cancel"_s, 0, 0, parent_);
        dialog_->setObjectName(u"workProgress"_s);
        dialog_->setWindowTitle(caption_);
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setMinimumDuration(0);
        dialog_->setAutoReset(false);
        dialog_->show();
    }
    dialog_->setLabelText(status);
    // The work occupies the event loop, so painting and the Cancel click get through only here.
    QCoreApplication::processEvents();
    return !dialog_->wasCanceled();
}

}  // namespace quorvel::gui
