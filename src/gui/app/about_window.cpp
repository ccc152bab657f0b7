/*
 * Builds a fixed-size dialog from nested widgets: the dialog's layout holds a grey frame, and the
 * frame's layout holds the white picture. The picture paints its text lines from the top left and
 * the program logo at the right.
 */
#include "gui/app/about_window.h"

#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "gui/common/centre_window.h"
#include "gui/common/icons.h"
#include "gui/common/twips.h"

using namespace Qt::StringLiterals;

namespace quorvel::gui {

namespace {

// Holds the picture area with a one-pixel margin and draws the grey frame in that margin.
class PictureFrame : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QColor(128, 128, 128));
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so without
        // the adjustment its right and bottom edges would be clipped.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

}  // namespace

AboutPicture::AboutPicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"aboutPicture"_s);
    // A child widget does not paint its Window colour by itself; without this the white set below
    // would not show.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

QStringList AboutPicture::lines() const
{
    return {u"Quorvel"_s, u"Ver 2.0"_s};
}

QSize AboutPicture::sizeHint() const
{
    return Twips(this, 4170, 1755);
}

void AboutPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    const int indent = Twips(this, 360);
    int y = Twips(this, 300);
    const QStringList text = lines();
    for (int i = 0; i < text.size(); ++i) {
        painter.setFont(i == 0 ? big : font());
        const QFontMetrics metrics(painter.font());
        // drawText places the baseline, so the ascent is added before drawing and the descent,
        // plus half a line of space, after it.
        y += metrics.ascent();
        painter.drawText(indent, y, text[i]);
        y += metrics.descent() + metrics.leading() + metrics.height() / 2;
    }
    // The second term comes to one indent, leaving at least half an indent above and below: a
    // height of 100 with an indent of 24 allows 76.
    const int side = std::min(height() - 2 * indent / 2, Twips(this, 1080));
    const QRect logo(width() - side - indent, (height() - side) / 2, side, side);
    painter.drawPixmap(logo, ProgramIcon(u"logo"_s).pixmap(side, side));
}

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"aboutWindow"_s);
    setWindowTitle(u"About"_s);
    auto* frame = new PictureFrame(this);
    frame->setObjectName(u"aboutFrame"_s);
    auto* picture = new AboutPicture(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    // This pixel keeps the picture from covering the frame's line.
    frameLayout->setContentsMargins(1, 1, 1, 1);
    frameLayout->addWidget(picture);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(TwipsMargins(this, 225, 225));
    layout->addWidget(frame);
    FixSizeAndCentre(this, Twips(this, 4650, 2235));
}

}  // namespace quorvel::gui
