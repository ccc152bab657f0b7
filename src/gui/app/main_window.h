#pragma once

#include <QMainWindow>
#include <optional>

#include "core/common/date.h"
#include "core/data/data_files.h"
#include "core/data/data_folder.h"
#include "core/data/folder_lock.h"
#include "gui/common/shared_state.h"

class QAction;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;

namespace quorvel::gui {

class HelpKey;
class HelpWindow;
class ListHighlight;
class PlayerFindBox;
class ScoreGridWidget;
class TipLine;

// "Score Entry": the hub of the program. It shows the open competition, its course setting, the
// player list and the score grid; its menus and toolbar open every other window, and every return
// from one refreshes it.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // `lock` keeps other copies off the data folder while the window is open (none when the folder
    // could not be used at all).
    MainWindow(DataFolder folder, std::optional<FolderLock> lock, const OpenedDataFiles& opened,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows the window for the first time and runs the activation steps.
    void Open();

    // What happens every time the window becomes active again after another window: the panels,
    // the player list and an empty grid.
    void Activate();

    SharedState& state() { return state_; }
    const DataFolder& folder() const { return folder_; }
    ScoreGridWidget* scoreGrid() const { return grid_; }
    HelpWindow* helpWindow() const;
    QListWidget* playerList() const { return playerList_; }
    PlayerFindBox* playerFindBox() const { return findBox_; }
    QPushButton* saveButton() const { return saveButton_; }
    QPushButton* clearButton() const { return clearButton_; }
    TipLine* tipLine() const { return tipLine_; }
    void SetToday(const CalendarDate& today) { today_ = today; }

    // The menu and toolbar commands.
    void SelectCompetitionFile();
    void OpenClearUpdate();
    void OpenSortSelection();
    void OpenPlayerEditor();
    void OpenStatisticsChart();
    void OpenScoresAndHandicaps();
    void OpenSettings();
    void OpenCourseSettings();
    void OpenAbout();
    void OpenBackup(BackupMode mode);
    void OpenHelpContents();
    void ExitProgram();

    void SaveScore();
    void ClearScore();
    void ShowError(const Error& error);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildPlayerList(QWidget* body);
    QHBoxLayout* BuildBottomRow(QWidget* body);
    void SetTypingOrder();
    void BuildMenus();
    QWidget* BuildToolbar();
    QWidget* BuildPanels();
    void BuildTips();

    bool NeedsCompetition();
    bool HasPlayers();
    void FillPlayerList();
    void PlayerHighlighted(QListWidgetItem* current, QListWidgetItem* previous);
    void SelectPlayer(QListWidgetItem* item);
    void ClearPlayerPanels();
    bool KeepUnsavedEntry();
    void RefreshPanels();

    DataFolder folder_;
    std::optional<FolderLock> lock_;
    SharedState state_;
    CalendarDate today_;
    bool exiting_ = false;

    QListWidget* playerList_ = nullptr;
    ListHighlight* highlight_ = nullptr;
    PlayerFindBox* findBox_ = nullptr;
    QLabel* filePanel_ = nullptr;
    QLabel* settingPanel_ = nullptr;
    QLabel* fileLabel_ = nullptr;
    QLabel* settingLabel_ = nullptr;
    QLabel* pccLabel_ = nullptr;
    QLabel* namePanel_ = nullptr;
    QLabel* groupPanel_ = nullptr;
    QLabel* handicapPanel_ = nullptr;
    QLabel* titlePanel_ = nullptr;
    QLabel* logo_ = nullptr;
    ScoreGridWidget* grid_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    TipLine* tipLine_ = nullptr;
    QAction* scoresAndHandicaps_ = nullptr;
    QList<QToolButton*> toolbar_;
    HelpKey* helpKey_ = nullptr;
};

}  // namespace quorvel::gui
