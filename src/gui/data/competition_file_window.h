#pragma once

#include <QDialog>
#include <string>

#include "core/data/data_folder.h"
#include "gui/common/shared_state.h"

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace quorvel::gui {

class TipLine;

// "Select Tournament File": pick, create or delete a competition and attach a course setting to it.
// "&Continue" makes the chosen file the open competition; leaving any other way keeps the one that
// was open before (or none, if it was deleted here).
class CompetitionFileWindow : public QDialog {
    Q_OBJECT

public:
    CompetitionFileWindow(const DataFolder& folder, SharedState& state, QWidget* parent = nullptr);

    QListWidget* fileList() const { return fileList_; }
    QLineEdit* newNameBox() const { return newName_; }
    QComboBox* courseList() const { return courseList_; }
    QLabel* selectedFilePanel() const { return selected_; }
    QPushButton* continueButton() const { return continue_; }
    QPushButton* deleteButton() const { return delete_; }
    TipLine* tipLine() const { return tipLine_; }

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildFileList();
    QGroupBox* BuildNewFileFrame();
    QGroupBox* BuildCourseFrame();
    QHBoxLayout* BuildButtons();
    void AddTips(QGroupBox* newFrame, QGroupBox* courseFrame);
    void RefreshFileList();
    void FillCourseList();
    void CourseClicked(int index);
    void SelectCourseNumber(int courseNo);
    void FileClicked(QListWidgetItem* item);
    void NewNameLeft();
    void DeleteFile();
    void Continue();
    bool ContinueWithExisting(const std::string& name);
    bool ContinueWithNew(const QString& typed);
    void ShowPicked(const std::string& name);
    void ShowFileError(const std::string& message);
    void Leave();

    const DataFolder& folder_;
    SharedState& state_;

    // The competition that was open when the window came up, put back when it is left without
    // "&Continue".
    std::string previousFile_;
    int previousCourseNo_ = 0;
    int previousPlayerCount_ = 0;
    CourseRecord previousCourse_;

    // The file the selected-file panel shows, as the file system holds its name; empty when none.
    std::string picked_;
    QLabel* selected_ = nullptr;
    QListWidget* fileList_ = nullptr;
    QLineEdit* newName_ = nullptr;
    QComboBox* courseList_ = nullptr;
    QPushButton* continue_ = nullptr;
    QPushButton* delete_ = nullptr;
    TipLine* tipLine_ = nullptr;
};

}  // namespace quorvel::gui
