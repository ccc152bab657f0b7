#include "gui/common/centre_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quorvel::gui {

void CentreWindow(QWidget* window)
{
    QScreen* screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize size = window->frameGeometry().size().expandedTo(window->sizeHint());
    window->move(area.left() + (area.width() - size.width()) / 2,
                 area.top() + (area.height() - size.height()) / 2);
}

void FixSizeAndCentre(QWidget* window)
{
    window->setFixedSize(window->sizeHint());
    CentreWindow(window);
}

}  // namespace quorvel::gui
