/*
 * Asks for a folder through the desktop's dialog, unless a ScriptedFolders object has registered
 * itself in activeScript to answer instead.
 */
#include "gui/common/folder_dialog.h"

#include <QFileDialog>

namespace quorvel::gui {

namespace {

ScriptedFolders* activeScript = nullptr;

}  // namespace

QString ChooseFolder(QWidget* parent, const QString& caption, const QString& start)
{
    if (activeScript != nullptr) {
        return activeScript->Take(caption);
    }
    return QFileDialog::getExistingDirectory(parent, caption, start, QFileDialog::ShowDirsOnly);
}

ScriptedFolders::ScriptedFolders()
{
    activeScript = this;
}

ScriptedFolders::~ScriptedFolders()
{
    // Only the latest object is registered, so destroying an older one leaves it active.
    if (activeScript == this) {
        activeScript = nullptr;
    }
}

QString ScriptedFolders::Take(const QString& caption)
{
    asked_.append(caption);
    return answers_.isEmpty() ? QString() : answers_.takeFirst();
}

}  // namespace quorvel::gui
