/*
 * Builds the report font from the bundled faces, falling back to the system's fixed-pitch font
 * when they could not be loaded. Both ReportFont forms and RegisterReportFont go through
 * BundledFamily, which loads the faces once.
 */
#include "gui/common/report_font.h"

#include <QFontDatabase>
#include <QWidget>

#include "gui/common/icons.h"

using namespace Qt::StringLiterals;

namespace quorvel::gui {

namespace {

// The family the bundled faces registered under, or an empty name when they could not be loaded.
const QString& BundledFamily()
{
    // Runs on the first call only; a failed load is remembered as an empty name and not tried
    // again.
    static const QString family = [] {
        EnsureResources();
        QString name;
        for (const QString& face : {u":/fonts/DejaVuSansMono.ttf"_s, u":/fonts/DejaVuSansMono-Bold.ttf"_s}) {
            const QStringList families =
                QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(face));
            // The loop goes on after a name is found, because the bold face must be registered as
            // well.
            if (name.isEmpty() && !families.isEmpty()) {
                name = families.first();
            }
        }
        return name;
    }();
    return family;
}

}  // namespace

void RegisterReportFont()
{
    (void)BundledFamily();
}

QFont ReportFont(double points)
{
    QFont font;
    if (BundledFamily().isEmpty()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    } else {
        font = QFont(BundledFamily());
    }
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(points);
    return font;
}

QFont ReportFont(const QWidget* widget)
{
    const QFont& own = widget->font();
    // A font sized in pixels reports a point size of -1. The 9 points below are then only a start,
    // which setPixelSize replaces.
    if (own.pointSizeF() > 0) {
        return ReportFont(own.pointSizeF());
    }
    QFont font = ReportFont(9.0);
    font.setPixelSize(own.pixelSize());
    return font;
}

}  // namespace quorvel::gui
