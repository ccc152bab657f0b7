#pragma once

#include <QDialog>
#include <QPointer>
#include <vector>

#include "core/common/date.h"
#include "core/data/data_folder.h"
#include "core/players/roster.h"
#include "gui/common/shared_state.h"

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace quorvel::gui {

class DisplayWindow;
class PlayerFindBox;
class TipLine;

// "Add/Edit Player": adds players to the open competition, changes a player's name, index, group and
// in-play flag, and deletes a player with all his games.
class PlayerRosterWindow : public QDialog {
    Q_OBJECT

public:
    PlayerRosterWindow(const DataFolder& folder, SharedState& state, const CalendarDate& today,
                       QWidget* parent = nullptr);

    QListWidget* playerList() const { return playerList_; }
    PlayerFindBox* playerFindBox() const { return findBox_; }
    QLineEdit* nameBox() const { return name_; }
    QLineEdit* indexBox() const { return index_; }
    QComboBox* groupList() const { return group_; }
    QComboBox* inPlayList() const { return inPlay_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* editButton() const { return edit_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* exitButton() const { return exit_; }
    QPushButton* handicapListButton() const { return list_; }
    // The handicap list window, while it is open.
    DisplayWindow* handicapList() const;
    TipLine* tipLine() const { return tipLine_; }

    // Esc: the window closes without a question.
    void reject() override;

private:
    void BuildPlayerList();
    QGridLayout* BuildEntryBoxes();
    QHBoxLayout* BuildButtons();
    QHBoxLayout* BuildHandicapListRow();
    void AddTips();
    void FillList();
    void PlayerClicked(QListWidgetItem* item);
    bool SaveEntry(RosterMode mode);
    void AddPlayer();
    void EditPlayer();
    void DeletePlayer();
    void Exit();
    void Changed() { changed_ = true; }
    void EmptyBoxes();
    // "Handicap &List": every player's index, course handicap and games in a display window, from
    // which the list is previewed, printed or saved.
    void ShowHandicapList();

    const DataFolder& folder_;
    SharedState& state_;
    CalendarDate today_;

    std::vector<int> listedNumbers_;  // the record number of each line of the list
    int selected_ = 0;                // record number of the player picked from the list; 0 = none
    bool editMode_ = false;           // a player has been picked since the last delete
    bool changed_ = false;
    bool addPressed_ = false;
    bool editPressed_ = false;

    QListWidget* playerList_ = nullptr;
    PlayerFindBox* findBox_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* index_ = nullptr;
    QComboBox* group_ = nullptr;
    QComboBox* inPlay_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* exit_ = nullptr;
    QPushButton* list_ = nullptr;
    QPointer<DisplayWindow> handicapList_;
    TipLine* tipLine_ = nullptr;
};

}  // namespace quorvel::gui
