/*
 * Rings the desktop's bell and counts each request in a file-wide counter.
 */
#include "gui/common/beep.h"

#include <QApplication>

namespace quorvel::gui {

namespace {
int beeps = 0;
}

void Beep()
{
    ++beeps;
    QApplication::beep();
}

int BeepCount()
{
    return beeps;
}

}  // namespace quorvel::gui
