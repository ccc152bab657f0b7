#pragma once

#include <QElapsedTimer>
#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;

namespace quorvel::gui {

// A progress dialog for work that can be given up safely while it runs (a printed report of a large
// field): it appears only once the work has gone on for half a second, tells how far it is and
// offers Cancel. Work that cannot stop half-way shows the busy pointer instead.
class WorkProgress {
public:
    WorkProgress(QWidget* parent, QString caption);
    ~WorkProgress();
    WorkProgress(const WorkProgress&) = delete;
    WorkProgress& operator=(const WorkProgress&) = delete;

    // Tells how far the work is; false once the user has pressed Cancel.
    bool Step(const QString& status);

    bool shown() const { return dialog_ != nullptr; }

    // How long work runs before the dialog appears (tests make it 0).
    static void SetDelay(int milliseconds);

private:
    QWidget* parent_;
    QString caption_;
    QElapsedTimer clock_;
    std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace quorvel::gui
