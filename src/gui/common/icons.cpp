#include "gui/common/icons.h"

using namespace Qt::StringLiterals;

// The resources live in the static GUI library, so they are registered by hand.
static void InitQuorvelResources()
{
    Q_INIT_RESOURCE(quorvel);
}

namespace quorvel::gui {

void EnsureResources()
{
    static const bool done = [] {
        InitQuorvelResources();
        return true;
    }();
    (void)done;
}

QIcon ProgramIcon(const QString& name)
{
    EnsureResources();
    return QIcon(u":/icons/"_s + name + u".svg"_s);
}

}  // namespace quorvel::gui
