#include "gui/common/centre_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>
#include <algorithm>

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

void PlaceBeside(QWidget* window, const QWidget* anchor)
{
    QScreen* screen = anchor->screen() != nullptr ? anchor->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QRect beside = anchor->frameGeometry();
    const QSize size = window->frameGeometry().size().expandedTo(window->size());
    const int roomRight = area.right() - beside.right();
    const int roomLeft = beside.left() - area.left();
    int x = beside.right() + 1;
    if (roomRight < size.width() && (roomLeft >= size.width() || roomLeft > roomRight)) {
        x = beside.left() - size.width();
    }
    x = std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - size.width()));
    const int y =
        std::clamp(beside.top(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
    window->move(x, y);
}

int TitleBarWidth(const QWidget* window)
{
    // Desktops that name a title-bar font give it to Qt under this class; the others draw the
    // title in their usual font.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The icon and three buttons (minimise, maximise, close) are each about as wide as the bar is
    // high, a line of the font with a few pixels above and below.
    constexpr int kBarPadding = 10;
    constexpr int kSquares = 4;
    return metrics.horizontalAdvance(window->windowTitle()) + kSquares * (metrics.height() + kBarPadding);
}

void FixSizeAndCentre(QWidget* window, QSize atLeast)
{
    window->setFixedSize(window->sizeHint().expandedTo(atLeast).expandedTo({TitleBarWidth(window), 0}));
    CentreWindow(window);
}

}  // namespace quorvel::gui
