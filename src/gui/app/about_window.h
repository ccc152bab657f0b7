#pragma once

#include <QDialog>

namespace quorvel::gui {

// "About": the product name and version on a picture area framed in grey.
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);
};

// The picture area: prints its lines indented, one per line, with blank lines around them, and draws
// a grey line one pixel outside itself on its parent.
class AboutPicture : public QWidget {
    Q_OBJECT

public:
    explicit AboutPicture(QWidget* parent = nullptr);
    QStringList lines() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorvel::gui
