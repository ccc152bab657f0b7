#pragma once

#include <QLineEdit>

class QComboBox;
class QListView;
class QListWidget;

namespace quorvel::gui {

// A type-to-find box over a player list or a drop-down list of players. It appears once the roster is
// longer than the list can show (its place above the list is kept, so the window does not change its
// arrangement) and then shows only the lines that contain what is typed, in any case. Down or Enter
// moves to the first line found - in a drop-down list it opens the list there, for Enter or a click to
// pick - and Esc empties the box. The list gets rows of one height, so that a roster of thousands lays
// out at once.
class PlayerFindBox : public QLineEdit {
    Q_OBJECT

public:
    PlayerFindBox(QListWidget* list, const QString& objectName, QWidget* parent);
    PlayerFindBox(QComboBox* dropDown, const QString& objectName, QWidget* parent);

    // After the list was filled: shows or hides the box and applies what it holds to the new lines.
    void Refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    PlayerFindBox(QListView* view, QComboBox* dropDown, const QString& objectName, QWidget* parent);
    int RowCount() const;
    int VisibleRows() const;
    void Apply();
    void GoToFirstFound();

    QListView* view_;      // the lines that are filtered
    QComboBox* dropDown_;  // the drop-down list they belong to, if any
};

// A drop-down list of players or groups gets rows of one height too.
void UniformRows(QComboBox* list);

}  // namespace quorvel::gui
