/*
 * Declares a tabbed settings dialog together with accessors to its controls. Private methods
 * separate building the tabs from moving values, with SettingsForm as the type that ShowForm takes
 * and Form returns. The window works on a data folder and a shared state that it refers to but
 * does not own, and keeps plain pointers to its controls, null until they are assigned.
 */
#pragma once

#include <QDialog>
#include <array>
#include <utility>
#include <vector>

#include "core/data/data_folder.h"
#include "core/entry/key_filter.h"
#include "core/setup/hidden_holes.h"
#include "core/setup/program_settings.h"
#include "gui/common/shared_state.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace quorvel::gui {

class TipLine;

// "Program and Competition Settings": the handicap rules and switches, the roster limit, the Quota Points
// allowances, the hidden holes and the handicap multiplier. Every way of leaving the window saves what it
// shows into the program's settings.
class SettingsWindow : public QDialog {
    Q_OBJECT

public:
    // Both arguments are kept as references, so the folder and the state must outlive the window.
    SettingsWindow(const DataFolder& folder, SharedState& state, QWidget* parent = nullptr);

    QTabWidget* tabs() const { return tabs_; }
    QRadioButton* rulesButton(HandicapRules rules) const;
    QCheckBox* handicapBox() const { return handicaps_; }
    QCheckBox* tipsBox() const { return tips_; }
    QCheckBox* statisticsBox() const { return statistics_; }
    // The index must be 0 to 5: operator[] does no range check, and the cast would turn -1 into
    // the largest size_t.
    QLineEdit* allowanceBox(int index) const { return allowance_[static_cast<std::size_t>(index)]; }
    QLineEdit* hiddenHoleBox(int index) const { return hidden_[static_cast<std::size_t>(index)]; }
    QLineEdit* multiplierBox() const { return multiplier_; }
    QLineEdit* maxPlayersBox() const { return maxPlayers_; }
    QGroupBox* allowanceFrame() const { return allowanceFrame_; }
    QGroupBox* hiddenHoleFrame() const { return hiddenFrame_; }
    QPushButton* randomButton() const { return random_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* exitButton() const { return exit_; }
    TipLine* tipLine() const { return tipLine_; }

    // QDialog sends Escape and the title bar's close button through reject(), so overriding it
    // catches exits that use none of the window's own buttons.
    void reject() override;

private:
    QWidget* BuildGeneralTab();
    QWidget* BuildQuotaTab();
    QWidget* BuildHiddenHoleTab();
    QLineEdit* NumberBox(QWidget* parent, const QString& name, int maxLength, KeyMode mode);
    void BuildTips();

    void ShowForm(const SettingsForm& form);
    SettingsForm Form() const;
    void TabChosen(int index);
    void RandomSelection();
    void Save();
    void Exit();

    const DataFolder& folder_;
    SharedState& state_;
    HiddenHoleDraw draw_;

    // No destructor here deletes the controls, so each needs a Qt parent within the window to be
    // freed with it.
    QTabWidget* tabs_ = nullptr;
    std::vector<std::pair<HandicapRules, QRadioButton*>> rules_;  // one per rule set, in list order
    QCheckBox* handicaps_ = nullptr;
    QCheckBox* tips_ = nullptr;
    QCheckBox* statistics_ = nullptr;
    // The empty braces set all six pointers to null; without them the array would start with
    // indeterminate values.
    std::array<QLineEdit*, 6> allowance_{};
    std::array<QLineEdit*, 6> hidden_{};
    QLineEdit* multiplier_ = nullptr;
    QLineEdit* maxPlayers_ = nullptr;
    QGroupBox* allowanceFrame_ = nullptr;
    QGroupBox* hiddenFrame_ = nullptr;
    QPushButton* random_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* exit_ = nullptr;
    TipLine* tipLine_ = nullptr;
};

}  // namespace quorvel::gui
