#include "gui/app/help_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "gui/common/centre_window.h"
#include "gui/common/icons.h"
#include "gui/common/twips.h"

using namespace Qt::StringLiterals;

namespace quorvel::gui {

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

void HelpWindow::ShowContents()
{
    browser_->setSource(QUrl(u"qrc:/help/index.html"_s));
    show();
    raise();
    activateWindow();
}

}  // namespace quorvel::gui
