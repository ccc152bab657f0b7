#pragma once

#include <QWidget>

class QTextBrowser;

namespace quorvel::gui {

// The help pages (compiled into the program), opened at their contents, or by F1 at the page of the
// window in use. Esc closes the window.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    void ShowContents();
    // Opens the page that explains the window named `windowName` (its objectName); the contents for
    // a window without a page of its own.
    void ShowPageFor(const QString& windowName);
    QTextBrowser* browser() const { return browser_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* browser_ = nullptr;
};

}  // namespace quorvel::gui
