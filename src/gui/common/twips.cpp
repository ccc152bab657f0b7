/*
 * Converts planned twips to whole pixels for a widget's own font; sizes and margins go through the
 * single-measure Twips, so they scale and round alike.
 */
#include "gui/common/twips.h"

#include <QFontMetricsF>
#include <QWidget>

namespace quorvel::gui {

namespace {

constexpr double kTwipsPerPixel = 15.0;
constexpr double kPlannedLineHeight = 13.0;  // pixels of a line of the planned 8-point font

double Scale(const QWidget* widget)
{
    // Smaller fonts never shrink the plan. A 26-pixel line gives 2.0, so 240 twips become 240 / 15
    // * 2 = 32 pixels.
    const double height = QFontMetricsF(widget->font()).height();
    return height > kPlannedLineHeight ? height / kPlannedLineHeight : 1.0;
}

}  // namespace

int Twips(const QWidget* widget, int twips)
{
    return qRound(twips / kTwipsPerPixel * Scale(widget));
}

QSize Twips(const QWidget* widget, int width, int height)
{
    return {Twips(widget, width), Twips(widget, height)};
}

QMargins TwipsMargins(const QWidget* widget, int sides, int topAndBottom)
{
    const int side = Twips(widget, sides);
    const int edge = Twips(widget, topAndBottom);
    return {side, edge, side, edge};
}

}  // namespace quorvel::gui
