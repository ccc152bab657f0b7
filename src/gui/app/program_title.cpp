/*
 * Returns a hand-written title whose version number does not follow QUORVEL_VERSION.
 */
#include "gui/app/program_title.h"

using namespace Qt::StringLiterals;

namespace quorvel::gui {

QString ProgramTitleText()
{
    return u"QUORVEL  Ver 2"_s;
}

}  // namespace quorvel::gui
