#include "gui/data/competition_file_window.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/data/competition_file.h"
#include "core/data/competition_files.h"
#include "core/data/data_files.h"
#include "core/setup/course_settings.h"
#include "gui/common/beep.h"
#include "gui/common/busy_pointer.h"
#include "gui/common/centre_window.h"
#include "gui/common/command_button.h"
#include "gui/common/display_panel.h"
#include "gui/common/key_filter.h"
#include "gui/common/list_highlight.h"
#include "gui/common/message_box.h"
#include "gui/common/report_font.h"
#include "gui/common/text.h"
#include "gui/common/tip_line.h"
#include "gui/common/tip_line_layout.h"
#include "gui/common/twips.h"

using namespace Qt::StringLiterals;

namespace quorvel::gui {

CompetitionFileWindow::CompetitionFileWindow(const DataFolder& folder, SharedState& state, QWidget* parent)
    : QDialog(parent),
      folder_(folder),
      state_(state),
      previousFile_(state.compFileName),
      previousCourseNo_(state.compCourseNo),
      previousPlayerCount_(state.playerCount),
      previousCourse_(state.courseRec)
{
    setObjectName(u"competitionFileWindow"_s);
    setWindowTitle(u"Select Tournament File"_s);

    BuildFileList();

    QGroupBox* newFrame = BuildNewFileFrame();
    QGroupBox* courseFrame = BuildCourseFrame();
    QHBoxLayout* buttons = BuildButtons();

    auto* body = new QGridLayout;
    body->setHorizontalSpacing(Twips(this, 345));
    body->addWidget(selected_, 0, 0);
    body->addWidget(fileList_, 1, 0, 3, 1);
    body->addWidget(newFrame, 0, 1, 2, 1);
    body->addWidget(courseFrame, 2, 1);
    body->addLayout(buttons, 3, 1, Qt::AlignBottom);
    body->setRowStretch(1, 1);
    body->setContentsMargins(TwipsMargins(this, 240, 120));

    tipLine_ = new TipLine(this);
    LayOutAboveTipLine(this, body, tipLine_);

    AddTips(newFrame, courseFrame);

    {
        BusyPointer busy;
        RefreshFileList();
        FillCourseList();
    }
    FixSizeAndCentre(this);
    tipLine_->Start(state_.settingsRec.TipsShown());
    // The window opens with the keyboard in the file list: Down and Return open the first file.
    fileList_->setFocus();
}

// The selected file's name above the list of competition files.
void CompetitionFileWindow::BuildFileList()
{
    selected_ = DisplayPanel(this, u"selectedFile"_s);
    selected_->setFont(ReportFont(this));
    selected_->setMinimumSize(Twips(this, 2175, 255).expandedTo({0, selected_->fontMetrics().height() + 6}));

    fileList_ = new QListWidget(this);
    fileList_->setObjectName(u"fileList"_s);
    fileList_->setFont(ReportFont(this));
    fileList_->setMinimumSize(Twips(this, 2175, 2115));
    // A click, the arrow keys or a typed first letter pick the highlighted file, so that the panel
    // above always names the file the window works on; a click on it picks it again.
    new ListHighlight(fileList_,
                      [this](QListWidgetItem* current, QListWidgetItem*) { FileClicked(current); });
    connect(fileList_, &QListWidget::itemClicked, this, &CompetitionFileWindow::FileClicked);
    // Return on a file (or a double click) picks it and goes on, as "&Continue" does.
    connect(fileList_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        FileClicked(item);
        Continue();
    });
}

// "Add New Tournament File": the name of a new competition.
QGroupBox* CompetitionFileWindow::BuildNewFileFrame()
{
    auto* newFrame = new QGroupBox(u"Add New Tournament File"_s, this);
    newFrame->setObjectName(u"newFileFrame"_s);
    auto* newLabel = new QLabel(u"&New Filename"_s, newFrame);
    newName_ = new QLineEdit(newFrame);
    newName_->setObjectName(u"newName"_s);
    newLabel->setBuddy(newName_);
    ApplyKeyFilter(newName_, KeyMode::UpperCase);
    newName_->installEventFilter(this);
    // A name longer than 8 letters is cut: the tip line shows the file it will make while it is typed.
    connect(newName_, &QLineEdit::textEdited, this, [this](const QString& text) {
        const std::string typed = text.trimmed().toStdString();
        const auto named = CompleteCompetitionName(typed);
        if (named && typed.substr(0, typed.find('.')).size() > 8) {
            tipLine_->Say(u" The file will be named "_s + QString::fromStdString(*named));
        }
    });
    auto* newRow = new QHBoxLayout(newFrame);
    newRow->addWidget(newLabel);
    newRow->addWidget(newName_, 1);
    newFrame->setMinimumSize(Twips(this, 3255, 855));
    return newFrame;
}

// "Select Course Setting": the course setting attached to the selected file.
QGroupBox* CompetitionFileWindow::BuildCourseFrame()
{
    auto* courseFrame = new QGroupBox(u"Select Course &Setting"_s, this);
    courseFrame->setObjectName(u"courseFrame"_s);
    courseList_ = new QComboBox(courseFrame);
    courseList_->setObjectName(u"courseList"_s);
    courseList_->setFont(ReportFont(this));
    courseList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    courseList_->setMinimumContentsLength(25);
    auto* courseRow = new QVBoxLayout(courseFrame);
    courseRow->addWidget(courseList_);
    courseFrame->setMinimumSize(Twips(this, 3255, 975));
    connect(courseList_, &QComboBox::activated, this, &CompetitionFileWindow::CourseClicked);
    return courseFrame;
}

QHBoxLayout* CompetitionFileWindow::BuildButtons()
{
    continue_ = CommandButton(this, u"&Continue"_s, u"continueButton"_s, 1335, 615);
    delete_ = CommandButton(this, u"&Delete File"_s, u"deleteButton"_s, 1335, 615);
    connect(continue_, &QPushButton::clicked, this, &CompetitionFileWindow::Continue);
    connect(delete_, &QPushButton::clicked, this, &CompetitionFileWindow::DeleteFile);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(continue_);
    buttons->addStretch();
    buttons->addWidget(delete_);
    return buttons;
}

void CompetitionFileWindow::AddTips(QGroupBox* newFrame, QGroupBox* courseFrame)
{
    tipLine_->AddTip(fileList_, u" Click on competition filename to select"_s);
    tipLine_->AddTip(courseFrame, u" Attach a course setting to the selected file"_s);
    tipLine_->AddTip(courseList_, u" Attach a course setting to the selected file"_s);
    tipLine_->AddTip(delete_, u" Deletes file. Use with caution!"_s);
    tipLine_->AddTip(newFrame, u" Enter a new filename. Maximum 8 letters. Extension not required  "_s);
    tipLine_->AddTip(newName_, u" Enter a new filename. Maximum 8 letters. Extension not required  "_s);
    tipLine_->AddTip(selected_, u" Displays selected filename"_s);
}

void CompetitionFileWindow::RefreshFileList()
{
    fileList_->clear();
    // Each line shows a name as it reads and keeps it as the file system holds it, so that a file
    // is opened by its own name, whichever way its letters are written.
    for (const auto& name : ListCompetitionFiles(folder_)) {
        auto* item = new QListWidgetItem(FileNameText(name), fileList_);
        item->setData(Qt::UserRole, QByteArray::fromStdString(name));
    }
}

void CompetitionFileWindow::FillCourseList()
{
    courseList_->clear();
    auto courses = ListCourseSettings(folder_);
    if (!courses) {
        return;
    }
    state_.courseCount = static_cast<int>(courses->size());
    // In record order, so that setting 1 comes first and is the one a new competition gets unless
    // another is picked.
    std::stable_sort(courses->begin(), courses->end(),
                     [](const CourseListEntry& a, const CourseListEntry& b) { return a.number < b.number; });
    for (const auto& course : courses.value()) {
        courseList_->addItem(FromRecordText(course.line), course.number);
    }
    if (courseList_->count() > 0) {
        courseList_->setCurrentIndex(0);
        CourseClicked(0);
    }
}

void CompetitionFileWindow::CourseClicked(int index)
{
    if (index < 0) {
        return;
    }
    state_.compCourseNo = CourseNumberFromLine(courseList_->itemText(index).toStdString());
    if (state_.compCourseNo > 0) {
        if (auto course = LoadCourseSetting(folder_, state_.compCourseNo); course) {
            state_.courseRec = course.value();
        }
    }
}

void CompetitionFileWindow::SelectCourseNumber(int courseNo)
{
    for (int i = 0; i < courseList_->count(); ++i) {
        if (CourseNumberFromLine(courseList_->itemText(i).toStdString()) == courseNo) {
            courseList_->setCurrentIndex(i);
            CourseClicked(i);
            return;
        }
    }
}

void CompetitionFileWindow::FileClicked(QListWidgetItem* item)
{
    if (item == nullptr) {
        return;
    }
    const std::string name = item->data(Qt::UserRole).toByteArray().toStdString();
    state_.compFileName = name;
    ShowPicked(name);
    // A file that vanished meanwhile is simply not read.
    auto summary = ReadCompetitionSummary(folder_, name);
    if (!summary) {
        return;
    }
    state_.playerCount = summary->playerCount;
    if (summary->playerCount > 0) {
        state_.compCourseNo = summary->courseNo;
        SelectCourseNumber(summary->courseNo);
    }
}

bool CompetitionFileWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == newName_ && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            NewNameLeft();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CompetitionFileWindow::NewNameLeft()
{
    // Leaving the name box puts the picked file aside, so that "&Continue" creates the typed one.
    if (!newName_->text().trimmed().isEmpty()) {
        ShowPicked({});
    }
}

void CompetitionFileWindow::ShowPicked(const std::string& name)
{
    picked_ = name;
    selected_->setText(FileNameText(name));
}

void CompetitionFileWindow::ShowFileError(const std::string& message)
{
    ShowMessage(this, ProgramText(message), QString(), MessageIcon::Exclamation);
}

void CompetitionFileWindow::DeleteFile()
{
    // Only the file shown as picked is ever deleted, never one picked earlier and since put aside.
    if (picked_.empty()) {
        Beep();
        return;
    }
    if (!AskYesNo(this, ProgramText(DeleteCompetitionQuestion(picked_)), u"Attention!"_s,
                  MessageIcon::Critical)) {
        return;
    }
    if (auto deleted = DeleteCompetitionFile(folder_, picked_); !deleted) {
        ShowFileError(deleted.error().message);
        return;
    }
    state_.compFileName.clear();
    state_.playerCount = 0;
    ShowPicked({});
    RefreshFileList();
}

void CompetitionFileWindow::Continue()
{
    const QString typed = newName_->text().trimmed();
    if (typed.isEmpty() && picked_.empty()) {
        if (AskYesNo(this, QString::fromLatin1(kNoFileSelectedQuestion), kAttention)) {
            Leave();
        }
        return;
    }
    if (courseList_->currentText().isEmpty()) {
        if (AskYesNo(this, QString::fromLatin1(kNoCourseSettingQuestion), kAttention)) {
            Leave();
        }
        return;
    }
    const bool chosen = picked_.empty() ? ContinueWithNew(typed) : ContinueWithExisting(picked_);
    if (!chosen) {
        return;
    }
    tipLine_->Stop();
    state_.competitionLoaded = true;
    accept();
}

bool CompetitionFileWindow::ContinueWithExisting(const std::string& name)
{
    BusyPointer busy;
    auto summary = ReadCompetitionSummary(folder_, name);
    if (!summary) {
        ShowFileError(summary.error().message);
        return false;
    }
    state_.compFileName = summary->fileName;
    state_.playerCount = summary->playerCount;
    // The course shown is the one attached, whatever setting the file's players carried before.
    CourseClicked(courseList_->currentIndex());
    if (auto attached = AttachCourseSetting(folder_, state_.compFileName, state_.compCourseNo); !attached) {
        ShowFileError(attached.error().message);
        return false;
    }
    return true;
}

bool CompetitionFileWindow::ContinueWithNew(const QString& typed)
{
    // The name goes to the file system as typed: a letter outside A to Z is refused there.
    auto created = CreateCompetitionFile(folder_, typed.toStdString());
    if (!created) {
        if (created.error().reason == Reason::FilenameInUse) {
            Inform(this, QString::fromLatin1(kFilenameInUseMessage), kAttention);
            newName_->clear();
            newName_->setFocus();
        } else {
            ShowFileError(created.error().message);
        }
        return false;
    }
    state_.compFileName = created.value();
    state_.playerCount = 0;
    RefreshFileList();
    return true;
}

void CompetitionFileWindow::Leave()
{
    reject();
}

void CompetitionFileWindow::reject()
{
    // Leaving without "&Continue" keeps the competition that was open before, unless it was deleted
    // here, in which case none is open any more.
    state_.compFileName = previousFile_;
    state_.compCourseNo = previousCourseNo_;
    state_.playerCount = previousPlayerCount_;
    state_.courseRec = previousCourse_;
    if (!previousFile_.empty() && !CompetitionFileExists(folder_, previousFile_)) {
        state_.compFileName.clear();
        state_.compCourseNo = 0;
        state_.playerCount = 0;
        state_.courseRec = CourseRecord();
        state_.competitionLoaded = false;
    }
    tipLine_->Stop();
    QDialog::reject();
}

}  // namespace quorvel::gui
