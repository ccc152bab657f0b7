#pragma once

#include <QWidget>

class QToolButton;

namespace quorvel::gui {

// An up/down arrow pair beside a box: the upper arrow advances the box's value, the lower one steps it
// back. Tab reaches the pair, and the Up and Down keys act as the arrows.
class SpinButton : public QWidget {
    Q_OBJECT

public:
    explicit SpinButton(QWidget* parent = nullptr);

    QToolButton* upArrow() const { return up_; }
    QToolButton* downArrow() const { return down_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

signals:
    void advanced();
    void steppedBack();

private:
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
};

}  // namespace quorvel::gui
