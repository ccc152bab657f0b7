#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace quorvel::gui {

// The desktop's folder chooser, starting at `start`. Returns the folder picked, or an empty text when
// the user cancelled. Every window picks folders through here, so a test can answer in advance.
QString ChooseFolder(QWidget* parent, const QString& caption, const QString& start);

// While an instance exists, no folder dialog is shown: each call takes the next queued folder (an
// empty text, as a cancelled dialog, once the queue is empty) and its caption is recorded.
class ScriptedFolders {
public:
    ScriptedFolders();
    ~ScriptedFolders();
    ScriptedFolders(const ScriptedFolders&) = delete;
    ScriptedFolders& operator=(const ScriptedFolders&) = delete;

    void Answer(const QString& folder) { answers_.append(folder); }
    const QStringList& asked() const { return asked_; }

    QString Take(const QString& caption);

private:
    QStringList answers_;
    QStringList asked_;
};

}  // namespace quorvel::gui
