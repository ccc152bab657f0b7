/*
 * Joins two arrow buttons into one control that takes the keyboard as a whole. It holds no value:
 * clicks and the Up and Down keys both end in the signals advanced and steppedBack, and whoever
 * connects to them changes the value.
 */
#include "gui/common/spin_button.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quorvel::gui {

SpinButton::SpinButton(QWidget* parent) : QWidget(parent)
{
    up_ = new QToolButton(this);
    up_->setObjectName(u"upArrow"_s);
    up_->setArrowType(Qt::UpArrow);
    down_ = new QToolButton(this);
    down_->setObjectName(u"downArrow"_s);
    down_->setArrowType(Qt::DownArrow);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (auto* arrow : {up_, down_}) {
        // The arrows do not take the focus themselves, so the keys arrive at the pair's own
        // keyPressEvent.
        arrow->setFocusPolicy(Qt::NoFocus);
        // An arrow held down sends clicked again and again, and each one is a further step.
        arrow->setAutoRepeat(true);
        arrow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        column->addWidget(arrow);
    }
    setFocusPolicy(Qt::StrongFocus);
    connect(up_, &QToolButton::clicked, this, &SpinButton::advanced);
    connect(down_, &QToolButton::clicked, this, &SpinButton::steppedBack);
}

void SpinButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Up:
            emit advanced();
            return;
        case Qt::Key_Down:
            emit steppedBack();
            return;
        default:
            // Other keys go to the base class, so that the parent can still get them.
            QWidget::keyPressEvent(event);
    }
}

// The arrows look pressed-in while the pair has the keyboard, so that it shows where the keys go.
void SpinButton::focusInEvent(QFocusEvent* event)
{
    for (auto* arrow : {up_, down_}) {
        arrow->setAutoRaise(true);
    }
    QWidget::focusInEvent(event);
}

void SpinButton::focusOutEvent(QFocusEvent* event)
{
    for (auto* arrow : {up_, down_}) {
        arrow->setAutoRaise(false);
    }
    QWidget::focusOutEvent(event);
}

}  // namespace quorvel::gui
