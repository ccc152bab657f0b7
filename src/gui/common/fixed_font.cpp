/*
 * Combines the system's fixed font with a widget's text size.
 */
#include "gui/common/fixed_font.h"

#include <QFontDatabase>
#include <QWidget>

namespace quorvel::gui {

QFont FixedPitchFont(const QWidget* widget)
{
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A font set in pixels reports -1 points, so its pixel size is copied.
    if (widget->font().pointSizeF() > 0) {
        fixed.setPointSizeF(widget->font().pointSizeF());
    } else {
        fixed.setPixelSize(widget->font().pixelSize());
    }
    return fixed;
}

}  // namespace quorvel::gui
