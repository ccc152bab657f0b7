#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace quorvel::gui {

class HelpWindow;

// F1 in any window of the program while `owner` is showing: the help page of the window in use, in
// one help window that belongs to the window F1 was pressed in (HelpWindow::ShowPageOver). The
// start-up window and Score Entry each have one, so F1 works from the first window on.
class HelpKey : public QObject {
    Q_OBJECT

public:
    explicit HelpKey(QWidget* owner);

    HelpWindow* helpWindow() const;
    // The contents, in help that belongs to the owner.
    void ShowContents();
    // Closes the help when it is open.
    void CloseHelp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HelpWindow* Help(QWidget* window);

    QWidget* owner_;
    QPointer<HelpWindow> help_;
};

}  // namespace quorvel::gui
