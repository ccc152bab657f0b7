#pragma once

#include <QWidget>

class QTextBrowser;

namespace quorvel::gui {

// The help pages (compiled into the program), opened at their contents, or by F1 at the page of the
// window in use. Esc closes the window and gives the keys back to the window it belongs to.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    void ShowContents();
    // Opens the page that explains the window named `windowName` (its objectName); the contents for
    // a window without a page of its own.
    void ShowPageFor(const QString& windowName);
    // F1 in `window`: its page, in a help window that belongs to that window (BelongTo).
    void ShowPageOver(QWidget* window);
    // Makes the help a window of `window`'s own, where it stays. A modal window blocks every window
    // but its own, so only thus is help asked for in one read, scrolled and closed there; the help
    // goes when that window goes.
    void BelongTo(QWidget* window);
    QTextBrowser* browser() const { return browser_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QTextBrowser* browser_ = nullptr;
};

}  // namespace quorvel::gui
