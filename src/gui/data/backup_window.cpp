/*
 * Collects a backup or restore request, runs it and brings the shared state into line with the
 * files afterwards. The mode is fixed when the window is made. Continue gathers the drive, path
 * and competition name into a request for RunBackup, which calls back into Ask whenever it needs a
 * decision. Data reopened by the run goes into the shared state through TakeReopened before
 * success or failure is reported. The window stays open after a successful copy, so another can
 * follow.
 */
#include "gui/data/backup_window.h"

#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "gui/common/busy_pointer.h"
#include "gui/common/centre_window.h"
#include "gui/common/command_button.h"
#include "gui/common/folder_dialog.h"
#include "gui/common/message_box.h"
#include "gui/common/text.h"
#include "gui/common/twips.h"

using namespace Qt::StringLiterals;

namespace quorvel::gui {

// The mode is copied from the shared state, where reject clears it; a missing value means save.
BackupWindow::BackupWindow(const DataFolder& folder, SharedState& state, QWidget* parent)
    : QDialog(parent),
      folder_(folder),
      state_(state),
      mode_(state.backupMode.value_or(BackupMode::Save)),
      mediaPlaces_(DefaultMediaPlaces())
{
    setObjectName(u"backupWindow"_s);
    setWindowTitle(QString::fromStdString(BackupCaption(mode_)));

    driveA_ = new QRadioButton(u" A: Drive"_s, this);
    driveA_->setObjectName(u"driveA"_s);
    driveB_ = new QRadioButton(u" B: Drive"_s, this);
    driveB_->setObjectName(u"driveB"_s);
    other_ = new QRadioButton(u" Other"_s, this);
    other_->setObjectName(u"otherFolder"_s);
    // `clicked` comes from the user only, not from setChecked, so checking drive A below runs no
    // slot. It also comes when a checked button is clicked again, which lets Other reopen the
    // folder dialog.
    connect(driveA_, &QRadioButton::clicked, this, &BackupWindow::DriveChosen);
    connect(driveB_, &QRadioButton::clicked, this, &BackupWindow::DriveChosen);
    connect(other_, &QRadioButton::clicked, this, &BackupWindow::OtherChosen);

    // Paths are taken as typed: folder names differ by case here, so the box does not raise letters.
    path_ = new QLineEdit(this);
    path_->setObjectName(u"pathBox"_s);
    path_->setMinimumSize(Twips(this, 1695, 255).expandedTo({0, path_->sizeHint().height()}));
    hint_ = new QLabel(u"Enter as [d:]\\dir\\dir\\"_s, this);
    hint_->setObjectName(u"pathHint"_s);

    continue_ = CommandButton(this, u"&Continue"_s, u"continueButton"_s, 1095, 495);
    exit_ = CommandButton(this, u"E&xit"_s, u"exitButton"_s, 1095, 495);
    connect(continue_, &QPushButton::clicked, this, &BackupWindow::Continue);
    connect(exit_, &QPushButton::clicked, this, &BackupWindow::reject);

    auto* grid = new QGridLayout(this);
    const int margin = Twips(this, 240);
    grid->setContentsMargins(margin, Twips(this, 240), margin, Twips(this, 180));
    grid->setHorizontalSpacing(Twips(this, 240));
    grid->setVerticalSpacing(Twips(this, 120));
    grid->addWidget(driveA_, 0, 0);
    grid->addWidget(driveB_, 0, 1);
    grid->addWidget(other_, 1, 0);
    grid->addWidget(path_, 1, 1);
    grid->addWidget(hint_, 2, 0, 1, 2, Qt::AlignCenter);
    grid->addWidget(continue_, 0, 2);
    grid->addWidget(exit_, 1, 2);
    grid->setColumnMinimumWidth(2, Twips(this, 1095));
    // A hidden label takes no room in a layout, so the row keeps the hint's height itself. Showing
    // and hiding the hint then leaves the other rows where they are.
    grid->setRowMinimumHeight(2, hint_->sizeHint().height());

    driveA_->setChecked(true);
    driveA_->setFocus();
    FixSizeAndCentre(this);
    // Hidden only after the size is fixed, so that the window is measured with the hint in place.
    hint_->hide();
}

void BackupWindow::DriveChosen()
{
    hint_->hide();
}

// Offers a folder dialog starting from the typed path, or from the home folder if the box is
// blank. Cancelling the dialog keeps the typed text, and the keyboard returns to the path box
// either way.
void BackupWindow::OtherChosen()
{
    hint_->show();
    path_->setFocus();
    const QString typed = path_->text().trimmed();
    const QString chosen = ChooseFolder(this, windowTitle(), typed.isEmpty() ? QDir::homePath() : typed);
    if (!chosen.isEmpty()) {
        path_->setText(QDir::toNativeSeparators(chosen));
    }
    path_->setFocus();
}

// Drive A is the answer whenever neither of the other two buttons is checked.
BackupDrive BackupWindow::Drive() const
{
    if (driveB_->isChecked()) {
        return BackupDrive::B;
    }
    return other_->isChecked() ? BackupDrive::Other : BackupDrive::A;
}

namespace {

// What a backup or restore that worked copied and where: "Copied courses.qvl, settings.qvl and
// THURSDAY.REC to /media/pat/STICK".
QString CopiedText(const std::vector<std::filesystem::path>& copied)
{
    QStringList names;
    for (const auto& path : copied) {
        names << FileNameText(path.filename().string());
    }
    // The list must not be empty, which Continue checks before calling. Taking the last name off
    // lets the rest be joined by commas: one name stands alone, and two give "a and b". The folder
    // is read from the last path only.
    const QString last = names.takeLast();
    const QString list = names.isEmpty() ? last : names.join(u", "_s) + u" and "_s + last;
    return u"Copied "_s + list + u" to "_s + QString::fromStdString(copied.back().parent_path().string());
}

}  // namespace

// Called by RunBackup in the middle of its work, while Continue's busy pointer is in force. Only
// Ok counts as consent; any other answer returns false.
bool BackupWindow::Ask(const BackupQuestion& question)
{
    // The two restore questions stop a destructive copy; the others ask whether to go on without a file.
    const bool destructive = question.text == kOverprintQuestion || question.text == kAreYouSureQuestion;
    const QString title = question.title.empty() ? kAttention : QString::fromStdString(question.title);
    // The question is answered with the normal pointer; the hourglass comes back for the copying.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const MessageAnswer answer =
        ShowMessage(this, QString::fromStdString(question.text), title,
                    destructive ? MessageIcon::Critical : MessageIcon::Exclamation, MessageButtons::OkCancel);
    QGuiApplication::restoreOverrideCursor();
    return answer == MessageAnswer::Ok;
}

void BackupWindow::Continue()
{
    BackupRequest request;
    request.mode = mode_;
    request.drive = Drive();
    request.otherPath = path_->text().toStdString();
    request.compFileName = state_.compFileName;
    request.media = mediaPlaces_;

    // Declared outside the block so that the result outlives the busy pointer, which ends with the
    // block, before a message is shown.
    std::optional<BackupOutcome> outcome;
    {
        BusyPointer busy;
        outcome =
            RunBackup(folder_, request, [this](const BackupQuestion& question) { return Ask(question); });
    }
    // Taken over before the error is looked at, because an outcome may carry both: even after a
    // failure the shared state has to match the files as they were opened again.
    if (outcome->reopened) {
        TakeReopened(*outcome->reopened);
    }
    if (!outcome->error) {
        // A cancelled run, or one that copied nothing, ends without a message. This check also
        // guarantees CopiedText a last element.
        if (!outcome->cancelled && !outcome->copied.empty()) {
            Inform(this, CopiedText(outcome->copied), kAttention);
        }
        return;
    }
    // The messages name folders, which are UTF-8 here.
    Inform(this, QString::fromStdString(outcome->error->message), kAttention);
    // Without a competition file and with nothing reopened, the window closes itself; after other
    // errors it stays open for another try.
    if (!outcome->reopened && outcome->error->reason == Reason::NoCompetitionFile) {
        reject();
    }
}

void BackupWindow::TakeReopened(const ReopenedData& reopened)
{
    // Settings and counts are replaced whatever the number of players; only the course fields
    // depend on it.
    state_.settingsRec = reopened.settings;
    state_.courseCount = reopened.courseCount;
    state_.playerCount = reopened.playerCount;
    // A competition without players carries no course setting: it keeps the one attached to it here.
    if (reopened.playerCount > 0) {
        state_.compCourseNo = reopened.compCourseNo;
        state_.courseRec = reopened.courseRec;
    }
    // A player number chosen before the run may not exist in the reopened file, so the selection
    // goes back to 0.
    state_.currentPlayer = 0;
}

void BackupWindow::reject()
{
    // Clears the requested mode, so a later window falls back to save unless the mode is set
    // again.
    state_.backupMode.reset();
    QDialog::reject();
}

}  // namespace quorvel::gui
