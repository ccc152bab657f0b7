/*
 * Pushes a wait cursor onto Qt's override stack and pops it on destruction, so nested objects
 * work.
 */
#include "gui/common/busy_pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace quorvel::gui {

BusyPointer::BusyPointer()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyPointer::~BusyPointer()
{
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace quorvel::gui
