#pragma once

#include <QDialog>
#include <optional>

#include "core/common/date.h"
#include "core/data/data_folder.h"
#include "core/players/score_history.h"
#include "gui/common/shared_state.h"
#include "gui/reports/report_saving.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace quorvel::gui {

class PlayerFindBox;
class TipLine;

// "Display/Edit Scores and Handicaps": a player's last 20 games with his averages; a game's score and
// putts can be corrected or the game removed, the games shown by differential, and his handicap
// report printed.
class ScoresHandicapsWindow : public QDialog {
    Q_OBJECT

public:
    ScoresHandicapsWindow(const DataFolder& folder, SharedState& state, const CalendarDate& today,
                          QWidget* parent = nullptr);

    QComboBox* playerList() const { return playerList_; }
    PlayerFindBox* playerFindBox() const { return findBox_; }
    QTableWidget* grid() const { return grid_; }
    QLineEdit* scoreBox() const { return score_; }
    QLineEdit* puttsBox() const { return putts_; }
    QLabel* averageScorePanel() const { return averageScore_; }
    QLabel* averagePuttsPanel() const { return averagePutts_; }
    QLabel* gamesPanel() const { return games_; }
    QPushButton* editButton() const { return edit_; }
    QPushButton* sortButton() const { return sort_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* previewButton() const { return preview_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* exitButton() const { return exit_; }
    TipLine* tipLine() const { return tipLine_; }

    void reject() override;

private:
    void BuildGameList();
    QVBoxLayout* BuildScoreBoxes();
    QGridLayout* BuildAverages();
    QGridLayout* BuildButtons();
    void AddTips();
    void FillPlayerList();
    void PlayerChosen(int index);
    void ShowGames(bool sorted);
    void ShowRows();
    void RowClicked(int row);
    void EditGame();
    void SortGames();
    void PrintReport();
    // The handicap report of the player on display, to preview or save as a PDF file.
    SavableReport Savable();
    // The record of the player on display (none when no player is); false once it has said why the
    // record could not be read.
    bool ReadShownPlayer(std::optional<PlayerRecord>& shown);

    const DataFolder& folder_;
    SharedState& state_;
    CalendarDate today_;

    int player_ = 0;       // record number of the player on display; 0 before the first choice
    int selectedRow_ = 0;  // grid row 1..20 last clicked; 0 = none
    bool sorted_ = false;  // the grid shows the games by differential
    HistoryView view_;

    QComboBox* playerList_ = nullptr;
    PlayerFindBox* findBox_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QLineEdit* score_ = nullptr;
    QLineEdit* putts_ = nullptr;
    QLabel* averageScore_ = nullptr;
    QLabel* averagePutts_ = nullptr;
    QLabel* games_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* sort_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* preview_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* exit_ = nullptr;
    TipLine* tipLine_ = nullptr;
};

}  // namespace quorvel::gui
