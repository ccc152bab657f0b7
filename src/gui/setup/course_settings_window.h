#pragma once

#include <QDialog>
#include <QList>
#include <array>

#include "core/data/data_folder.h"
#include "core/setup/course_settings.h"
#include "gui/common/shared_state.h"

class QComboBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace quorvel::gui {

class TipLine;

// "Ratings, Pars & Handicap Holes": adds, edits and deletes the course settings of the courses file.
// A name in "Add New Setting" makes "&Save" add a new setting; without one it updates the setting
// picked from "Edit Setting".
class CourseSettingsWindow : public QDialog {
    Q_OBJECT

public:
    CourseSettingsWindow(const DataFolder& folder, SharedState& state, QWidget* parent = nullptr);

    QComboBox* settingList() const { return list_; }
    QLineEdit* nameBox() const { return name_; }
    QLineEdit* parBox(int hole) const { return par_[static_cast<std::size_t>(hole - 1)]; }
    QLineEdit* totalParBox() const { return totalPar_; }
    QLineEdit* rankBox(int hole) const { return rank_[static_cast<std::size_t>(hole - 1)]; }
    QLineEdit* ratingBox(int nine) const { return rating_[static_cast<std::size_t>(nine)]; }
    QLineEdit* slopeBox(int nine) const { return slope_[static_cast<std::size_t>(nine)]; }
    QFrame* parPanel() const { return parPanel_; }
    QFrame* rankingPanel() const { return rankPanel_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* exitButton() const { return exit_; }
    QPushButton* deleteButton() const { return delete_; }
    TipLine* tipLine() const { return tipLine_; }

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGridLayout* BuildSettingChoice();
    QHBoxLayout* BuildButtons();
    void SetTypingOrder();
    void ShowTheFirstSetting();
    QWidget* BuildParPanel();
    QWidget* BuildRankingPanel();
    QLineEdit* NumberBox(QWidget* parent, const QString& name, int maxLength);
    void BuildTips();

    void RefreshList();
    void SettingPicked(int index);
    void ClearBoxes();
    void ClearEntry();
    void ShowEntry(const CourseRecord& course);

    void HoleTyped(QLineEdit* box);
    void ParsLeft();
    void RankLeft(std::size_t index);
    void RatingsLeft();
    void ReadAllBoxes();
    void NameLeft();

    void Save();
    void Delete();
    void Exit();
    void Close();

    const DataFolder& folder_;
    SharedState& state_;

    CourseEntry entry_;   // the working pars, rankings, ratings and slopes
    int lastLoaded_ = 0;  // the setting shown for editing; 0 when none
    bool changed_ = false;
    bool savePressed_ = false;
    bool closing_ = false;  // no box is "left" while the window goes away

    QComboBox* list_ = nullptr;
    QLineEdit* name_ = nullptr;
    std::array<QLineEdit*, kHoles> par_{};
    QLineEdit* totalPar_ = nullptr;
    std::array<QLineEdit*, kHoles> rank_{};
    std::array<QLineEdit*, 3> rating_{};
    std::array<QLineEdit*, 3> slope_{};
    QFrame* parPanel_ = nullptr;
    QFrame* rankPanel_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* exit_ = nullptr;
    QPushButton* delete_ = nullptr;
    TipLine* tipLine_ = nullptr;
};

}  // namespace quorvel::gui
