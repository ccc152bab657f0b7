#pragma once

#include <QDialog>

#include "core/data/data_folder.h"
#include "core/season/season_action.h"
#include "gui/common/shared_state.h"

class QCheckBox;
class QPushButton;

namespace quorvel::gui {

// "Clear/Update": at the end of a league day stores the round in every player's season block and
// clears the hole scores; at the end of a season clears the season block.
class ClearUpdateWindow : public QDialog {
    Q_OBJECT

public:
    ClearUpdateWindow(const DataFolder& folder, SharedState& state, QWidget* parent = nullptr);

    QCheckBox* clearScoresBox() const { return clearScores_; }
    QCheckBox* updateRoundsBox() const { return updateRounds_; }
    QCheckBox* clearRoundsBox() const { return clearRounds_; }
    QPushButton* continueButton() const { return continue_; }
    QPushButton* exitButton() const { return exit_; }

private:
    SeasonBoxes Boxes() const;
    void ShowBoxes(const SeasonBoxes& boxes);
    void Continue();

    const DataFolder& folder_;
    SharedState& state_;

    QCheckBox* clearScores_ = nullptr;
    QCheckBox* updateRounds_ = nullptr;
    QCheckBox* clearRounds_ = nullptr;
    QPushButton* continue_ = nullptr;
    QPushButton* exit_ = nullptr;
};

}  // namespace quorvel::gui
