#pragma once

#include <QLineEdit>

class QComboBox;
class QListWidget;

namespace quorvel::gui {

// A type-to-find box over a player list. It appears once the roster is longer than the list can show
// (its place above the list is kept, so the window does not change its arrangement) and then shows only
// the lines that contain what is typed, in any case. Down or Enter moves to the first line found, Esc
// empties the box. The list gets rows of one height, so that a roster of thousands lays out at once.
class PlayerFindBox : public QLineEdit {
    Q_OBJECT

public:
    PlayerFindBox(QListWidget* list, const QString& objectName, QWidget* parent);

    // After the list was filled: shows or hides the box and applies what it holds to the new lines.
    void Refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int VisibleRows() const;
    void Apply();
    void GoToFirstFound();

    QListWidget* list_;
};

// A drop-down list of players or groups gets rows of one height too.
void UniformRows(QComboBox* list);

}  // namespace quorvel::gui
