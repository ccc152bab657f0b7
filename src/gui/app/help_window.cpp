/*
 * Shows the compiled-in help pages in a top-level window with Contents and Back buttons. For F1,
 * ShowPageOver first makes the help a window of the one in use, then passes that window's
 * objectName to ShowPageFor, which picks the page, loads it and brings the help to the front.
 * ShowContents takes the same path with an empty name. Because one HelpWindow moves between
 * parents, the window that closeEvent activates is the last one it was given to.
 */
#include "gui/app/help_window.h"

#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "gui/common/centre_window.h"
#include "gui/common/icons.h"
#include "gui/common/twips.h"

using namespace Qt::StringLiterals;

namespace quorvel::gui {

// The Qt::Window flag keeps the help a separate window even when it has a parent; the parent still
// owns and deletes it.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    EnsureResources();
    setObjectName(u"helpWindow"_s);
    setWindowTitle(u"Quorvel Help"_s);
    setWindowIcon(ProgramIcon(u"help"_s));

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(u"helpBrowser"_s);
    browser_->setSearchPaths({u":/help"_s});
    browser_->setOpenExternalLinks(false);

    auto* contents = new QPushButton(u"&Contents"_s, this);
    contents->setObjectName(u"helpContents"_s);
    auto* back = new QPushButton(u"&Back"_s, this);
    back->setObjectName(u"helpBack"_s);
    connect(contents, &QPushButton::clicked, this, &HelpWindow::ShowContents);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    // No page is loaded yet, so there is nothing to go back to; from here on backwardAvailable
    // switches the button.
    back->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(Twips(this, 8640, 7200));
    CentreWindow(this);
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::closeEvent(QCloseEvent* event)
{
    // A missing or hidden owner is passed over, as there is no window on screen to take the keys.
    if (QWidget* owner = parentWidget(); owner != nullptr && owner->isVisible()) {
        owner->activateWindow();
    }
    QWidget::closeEvent(event);
}

void HelpWindow::ShowPageOver(QWidget* window)
{
    BelongTo(window);
    ShowPageFor(window->objectName());
}

// setParent hides the widget and moves it, so the geometry is kept and put back, and the flags are
// passed on because without Qt::Window the help would be embedded in its new parent. It stays
// hidden until ShowPageFor calls show().
void HelpWindow::BelongTo(QWidget* window)
{
    if (parentWidget() != window) {
        const QRect placed = geometry();
        setParent(window, windowFlags());
        setGeometry(placed);
    }
}

void HelpWindow::ShowContents()
{
    ShowPageFor(QString());
}

// The keys must equal the objectName each window sets. "chartWindow" opens qrc:/help/season.html,
// while an empty or unlisted name falls back to index.html.
void HelpWindow::ShowPageFor(const QString& windowName)
{
    static const QHash<QString, QString> kPages = {
        {u"mainWindow"_s, u"score_entry.html"_s},
        {u"startupWindow"_s, u"startup.html"_s},
        {u"competitionFileWindow"_s, u"competition_file.html"_s},
        {u"backupWindow"_s, u"backup.html"_s},
        {u"settingsWindow"_s, u"setup.html"_s},
        {u"courseSettingsWindow"_s, u"setup.html"_s},
        {u"playerRosterWindow"_s, u"players.html"_s},
        {u"scoresHandicapsWindow"_s, u"players.html"_s},
        {u"selectionWindow"_s, u"reports.html"_s},
        {u"displayWindow"_s, u"reports.html"_s},
        {u"chartWindow"_s, u"season.html"_s},
        {u"clearUpdateWindow"_s, u"season.html"_s},
    };
    browser_->setSource(QUrl(u"qrc:/help/"_s + kPages.value(windowName, u"index.html"_s)));
    show();
    raise();
    activateWindow();
}

}  // namespace quorvel::gui
