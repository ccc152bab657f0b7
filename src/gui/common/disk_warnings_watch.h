#pragma once

#include <QObject>
#include <QTimer>

namespace quorvel::gui {

// Tells the user, over whatever window is active, of every change that was saved but that the disk
// could not confirm it keeps (the core's disk warnings), soon after it happens.
class DiskWarningsWatch : public QObject {
    Q_OBJECT

public:
    explicit DiskWarningsWatch(QObject* parent = nullptr);

    // Shows what has been reported so far; the timer calls it too.
    void ShowPending();

private:
    QTimer timer_;
};

}  // namespace quorvel::gui
