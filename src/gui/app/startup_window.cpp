/*
 * Opens the data folder during construction, then waits for the user to continue or leave. Whether
 * the folder lock was obtained decides if recovery runs, and is passed on to the calls that open
 * the files and read the description. Continue hands the folder, lock and files to a new main
 * window, or ends the program with code 1 when another copy holds the folder.
 */
#include "gui/app/startup_window.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/data/file_change.h"
#include "gui/app/help_key.h"
#include "gui/app/main_window.h"
#include "gui/common/centre_window.h"
#include "gui/common/icons.h"
#include "gui/common/message_box.h"
#include "gui/common/twips.h"

using namespace Qt::StringLiterals;

namespace quorvel::gui {

StartupWindow::StartupWindow(const std::filesystem::path& dataFolder, QWidget* parent)
    : QWidget(parent), folder_(dataFolder)
{
    setObjectName(u"startupWindow"_s);
    setWindowTitle(u"Quorvel"_s);
    setWindowIcon(ProgramIcon(u"logo"_s));

    // Runs before the widgets are built, since its text fills the description box; any message it
    // raises appears before this window is shown.
    const std::string text = OpenTheFolder();

    QLabel* banner = BuildBanner();
    auto* logo = new QLabel(this);
    logo->setObjectName(u"logo"_s);
    const int logoSide = Twips(this, 1440);
    logo->setPixmap(ProgramIcon(u"logo"_s).pixmap(logoSide, logoSide));
    logo->setAlignment(Qt::AlignCenter);

    description_ = new QPlainTextEdit(this);
    description_->setObjectName(u"description"_s);
    description_->setReadOnly(true);
    description_->setPlainText(QString::fromStdString(text));
    description_->setMinimumSize(Twips(this, 4335, 2535));

    QHBoxLayout* buttons = BuildButtons();

    auto* layout = new QGridLayout(this);
    layout->addWidget(banner, 0, 0);
    layout->addWidget(logo, 1, 0, 2, 1, Qt::AlignCenter);
    layout->addWidget(description_, 0, 1, 2, 1);
    layout->addLayout(buttons, 2, 1);
    layout->setColumnStretch(1, 1);

    FixSizeAndCentre(this, Twips(this, 6975, 3750));
    continueButton_->setFocus();
    // closeEvent relies on this pointer, so it must be set before the window can close.
    helpKey_ = new HelpKey(this);
}

// Locks the data folder, finishes an interrupted change, opens the data files and reads the league's
// description (or the default one).
std::string StartupWindow::OpenTheFolder()
{
    // A second copy on the same folder still shows this window, but touches no file and refuses to
    // go on to the main window.
    const bool usable = folder_.Prepare().ok();
    if (auto acquired = FolderLock::Acquire(folder_.root(), LockHolder::Desktop); acquired) {
        lock_.emplace(std::move(acquired.value()));
    } else {
        // Only a refusal as AlreadyActivated, in a folder that could be prepared, counts as
        // another copy. After other lock failures Continue still opens the main window, with lock_
        // empty.
        anotherCopy_ = usable && acquired.error().reason == Reason::AlreadyActivated;
    }
    const bool owner = lock_.has_value();
    // Recovery comes before the files are opened, so they are not read half changed, and needs the
    // lock, since another copy may be in the middle of its own change.
    if (owner) {
        if (auto told = RecoverInterruptedChange(folder_.root())) {
            Inform(this, QString::fromStdString(*told), kAttention);
        }
    }
    if (auto opened = OpenDataFiles(folder_, owner); opened) {
        opened_ = std::move(opened.value());
    } else {
        // The failure does not stop the window: opened_ keeps its default value and the
        // description is still read.
        ShowMessage(this, QString::fromStdString(opened.error().message), kAttention, MessageIcon::Critical,
                    MessageButtons::OkCancel);
    }
    auto description = ReadDescription(folder_, owner);
    return description ? description.value() : DefaultDescription();
}

// The program's name in large bold italics.
QLabel* StartupWindow::BuildBanner()
{
    auto* banner = new QLabel(u"Quorvel"_s, this);
    banner->setObjectName(u"banner"_s);
    banner->setFrameStyle(QFrame::Panel | QFrame::Raised);
    banner->setAlignment(Qt::AlignCenter);
    QFont bannerFont = banner->font();
    bannerFont.setPointSizeF(bannerFont.pointSizeF() * 2.2);
    bannerFont.setBold(true);
    bannerFont.setItalic(true);
    banner->setFont(bannerFont);
    banner->setMinimumWidth(Twips(this, 2055));
    banner->setMargin(Twips(this, 60));
    return banner;
}

QHBoxLayout* StartupWindow::BuildButtons()
{
    continueButton_ = new QPushButton(u"&Continue"_s, this);
    continueButton_->setObjectName(u"continueButton"_s);
    continueButton_->setDefault(true);
    exitButton_ = new QPushButton(u"E&xit"_s, this);
    exitButton_->setObjectName(u"exitButton"_s);
    for (auto* button : {continueButton_, exitButton_}) {
        button->setMinimumSize(Twips(this, 1095, 435));
    }
    connect(continueButton_, &QPushButton::clicked, this, &StartupWindow::Continue);
    connect(exitButton_, &QPushButton::clicked, this, &StartupWindow::Exit);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(continueButton_);
    buttons->addWidget(exitButton_);
    return buttons;
}

// Null until Continue creates the window, and null again once that window is destroyed, because
// QPointer clears itself.
MainWindow* StartupWindow::mainWindow() const
{
    return mainWindow_;
}

void StartupWindow::Continue()
{
    if (anotherCopy_) {
        Inform(this, QString::fromUtf8(kAlreadyActivatedMessage), u"Quorvel"_s);
        close();
        QCoreApplication::exit(1);
        return;
    }
    auto* window = new MainWindow(folder_, std::move(lock_), opened_);
    // Moving from an optional does not empty it, so the reset does.
    lock_.reset();
    mainWindow_ = window;
    // Comes before close(), because Qt by default quits when the last visible window closes.
    window->Open();
    close();
}

// Help asked for here goes with the window, whether the program goes on or ends.
void StartupWindow::closeEvent(QCloseEvent* event)
{
    helpKey_->CloseHelp();
    QWidget::closeEvent(event);
}

void StartupWindow::Exit()
{
    // Closing first lets closeEvent take the help down before the event loop is told to end.
    close();
    QCoreApplication::quit();
}

}  // namespace quorvel::gui
