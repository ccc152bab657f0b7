#pragma once

#include <QDialog>
#include <filesystem>
#include <vector>

#include "core/data/backup.h"
#include "core/data/data_folder.h"
#include "gui/common/shared_state.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorvel::gui {

// "Backup Files" / "Restore Files": copies the course file, the settings file and the open
// competition to a removable disk or a folder, or back from it. Afterwards the files are open again
// and the shared state holds what they now contain.
class BackupWindow : public QDialog {
    Q_OBJECT

public:
    // The mode comes from `state.backupMode`: save unless it says restore.
    BackupWindow(const DataFolder& folder, SharedState& state, QWidget* parent = nullptr);

    // Where removable disks are looked for (the mount table and the desktop's mount folders unless set).
    void SetMediaPlaces(MediaPlaces places) { mediaPlaces_ = std::move(places); }

    QRadioButton* driveAOption() const { return driveA_; }
    QRadioButton* driveBOption() const { return driveB_; }
    QRadioButton* otherOption() const { return other_; }
    QLineEdit* pathBox() const { return path_; }
    QLabel* hintLabel() const { return hint_; }
    QPushButton* continueButton() const { return continue_; }
    QPushButton* exitButton() const { return exit_; }

    void reject() override;

private:
    void DriveChosen();
    void OtherChosen();
    void Continue();
    BackupDrive Drive() const;
    bool Ask(const BackupQuestion& question);
    void TakeReopened(const ReopenedData& reopened);

    const DataFolder& folder_;
    SharedState& state_;
    BackupMode mode_;
    MediaPlaces mediaPlaces_;

    QRadioButton* driveA_ = nullptr;
    QRadioButton* driveB_ = nullptr;
    QRadioButton* other_ = nullptr;
    QLineEdit* path_ = nullptr;
    QLabel* hint_ = nullptr;
    QPushButton* continue_ = nullptr;
    QPushButton* exit_ = nullptr;
};

}  // namespace quorvel::gui
