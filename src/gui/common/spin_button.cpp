#include "gui/common/spin_button.h"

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
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRepeat(true);
        arrow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        column->addWidget(arrow);
    }
    connect(up_, &QToolButton::clicked, this, &SpinButton::advanced);
    connect(down_, &QToolButton::clicked, this, &SpinButton::steppedBack);
}

}  // namespace quorvel::gui
