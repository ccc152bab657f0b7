// The help window: the pages compiled into the program, opened at their contents.

#include "gui/app/help_window.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "gui_fixture.h"

using namespace Qt::StringLiterals;
using namespace quorvel::gui;
using namespace quorvel::test;

// Checks the help pages from two sides: as the help window's browser shows them under qrc:
// addresses, and as resource files read directly under ":/help/". Each test that needs a window
// makes its own on the stack, so no page or history carries over from one test to the next. The
// link tests start at the contents page and take the list of pages from its links, so a page added
// to the contents is covered without a change here.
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
        // Without a minimum count, a contents page that failed to load would give no matches, and
        // the loop below would pass without looking at a page.
        QVERIFY(pages.size() >= 9);
        for (const QString& page : pages) {
            help.browser()->setSource(QUrl(u"qrc:/help/"_s + page));
            QVERIFY2(help.browser()->toPlainText().size() > 200, qPrintable(page));
        }
        // The loop has left the browser on the last linked page, so the button has to bring it
        // back to the contents.
        Click(help.findChild<QPushButton*>(u"helpContents"_s));
        QCOMPARE(help.browser()->source(), QUrl(u"qrc:/help/index.html"_s));
    }

    // The buttons and commands that share a report are told where a user looks for them.
    void sharingTheResultsIsExplained()
    {
        HelpWindow help;
        help.ShowContents();
        help.browser()->setSource(QUrl(u"qrc:/help/sharing.html"_s));
        const QString text = help.browser()->toPlainText();
        for (const QString& told : {u"Preview"_s, u"Save As..."_s, u"PDF"_s, u"CSV"_s, u"HTML"_s, u"Copy"_s,
                                    u"Handicap List"_s, u"--pdf FILE"_s, u"--csv FILE"_s, u"--html FILE"_s,
                                    u"THURSDAY-callaway-net-2026-12-23.pdf"_s}) {
            QVERIFY2(text.contains(told), qPrintable(told));
        }
        for (const QString& page : {u"reports.html"_s, u"players.html"_s, u"index.html"_s}) {
            QFile file(u":/help/"_s + page);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(file.readAll().contains("href=\"sharing.html\""), qPrintable(page));
        }
    }

    // Every page the contents leads to, and every page those lead to, links only to pages and style
    // sheets compiled into the program.
    void noPageHasABrokenLink()
    {
        QStringList pending{u"index.html"_s};
        QStringList seen;
        while (!pending.isEmpty()) {
            const QString page = pending.takeFirst();
            // Pages link back to each other; skipping those already read is what ends the walk.
            if (seen.contains(page)) {
                continue;
            }
            seen << page;
            QFile file(u":/help/"_s + page);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(page));
            const QString html = QString::fromUtf8(file.readAll());
            for (const auto& match : QRegularExpression(u"href=\"([^\"]+)\""_s).globalMatch(html)) {
                const QString target = match.captured(1);
                // The target is looked up exactly as written, so a link with an anchor, such as
                // "reports.html#print", would count as broken. Style sheets are checked here too,
                // but only pages are followed.
                QVERIFY2(QFile::exists(u":/help/"_s + target), qPrintable(page + u" -> "_s + target));
                if (target.endsWith(u".html"_s)) {
                    pending << target;
                }
            }
        }
        QVERIFY(seen.size() >= 9);
    }

    void looksFinished_data()
    {
        QTest::addColumn<double>("fontFactor");
        QTest::newRow("desktop font") << 1.0;
        QTest::newRow("larger font") << 1.6;
    }

    void looksFinished()
    {
        QFETCH(double, fontFactor);
        // Set before the window is built, so that its layout is made with this font; being
        // declared first, it is also restored last, after the window is gone.
        LargerFont larger(fontFactor);
        HelpWindow help;
        help.ShowContents();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QCOMPARE(ClippedControls(&help), QStringList());
        if (fontFactor == 1.0) {
            SaveScreenshot(&help, u"help_window"_s);
        }
    }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
