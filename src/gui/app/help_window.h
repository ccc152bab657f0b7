#pragma once

#include <QWidget>

class QTextBrowser;

namespace quorvel::gui {

// The help pages (compiled into the program), opened at their contents.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    void ShowContents();
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_ = nullptr;
};

}  // namespace quorvel::gui
