// The help window: the pages compiled into the program, opened at their contents.

#include "gui/app/help_window.h"

#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "gui_fixture.h"

using namespace Qt::StringLiterals;
using namespace quorvel::gui;
using namespace quorvel::test;

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensAtTheContents()
    {
        HelpWindow help;
        help.ShowContents();
        QVERIFY(help.isVisible());
        QCOMPARE(help.browser()->source(), QUrl(u"qrc:/help/index.html"_s));
        QVERIFY(help.browser()->toPlainText().contains(u"Contents"_s));
    }

    void everyLinkOfTheContentsLeadsToAPage()
    {
        HelpWindow help;
        help.ShowContents();
        const QString html = help.browser()->toHtml();
        QStringList pages;
        for (const auto& match : QRegularExpression(u"href=\"([a-z_]+\\.html)"_s).globalMatch(html)) {
            pages << match.captured(1);
        }
        QVERIFY(pages.size() >= 4);
        for (const QString& page : pages) {
            help.browser()->setSource(QUrl(u"qrc:/help/"_s + page));
            QVERIFY2(help.browser()->toPlainText().size() > 200, qPrintable(page));
        }
        Click(help.findChild<QPushButton*>(u"helpContents"_s));
        QCOMPARE(help.browser()->source(), QUrl(u"qrc:/help/index.html"_s));
    }

    void looksFinished()
    {
        HelpWindow help;
        help.ShowContents();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QCOMPARE(ClippedControls(&help), QStringList());
        SaveScreenshot(&help, u"help_window"_s);
    }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
