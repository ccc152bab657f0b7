// The fixed-pitch font the program carries for reports and player lists.

#include "gui/common/report_font.h"

#include <QFontInfo>
#include <QLabel>
#include <QTest>

#include "gui/common/text.h"
#include "gui_fixture.h"

using namespace Qt::StringLiterals;
using namespace quorvel::gui;
using namespace quorvel::test;

namespace {

// Every character a report can hold: the printable ones of the record files' code page.
QString ReportCharacters()
{
    std::string codePage;
    // The counter is an int because an 8-bit one could never pass 0xFF and the loop would not end.
    for (int code = 0x20; code <= 0xFF; ++code) {
        codePage += static_cast<char>(code);
    }
    QString printable;
    for (const QChar character : FromRecordText(codePage)) {
        // Characters that do not print are dropped, as they have no drawn width to compare.
        if (character.isPrint()) {
            printable += character;
        }
    }
    return printable;
}

}  // namespace

class ReportFontTest : public QObject {
    Q_OBJECT

private slots:
    void theBundledFaceIsTheOneDrawn_data()
    {
        QTest::addColumn<bool>("bold");
        QTest::newRow("regular") << false;
        QTest::newRow("bold") << true;
    }

    void theBundledFaceIsTheOneDrawn()
    {
        QFETCH(bool, bold);
        QFont font = ReportFont(12);
        font.setBold(bold);
        // QFontInfo tells which font was really matched, while QFont only repeats the request, so
        // a missing face shows up here as another family.
        const QFontInfo drawn(font);
        QCOMPARE(drawn.family(), u"DejaVu Sans Mono"_s);
        QCOMPARE(drawn.bold(), bold);
        QCOMPARE(drawn.pointSizeF(), 12.0);
    }

    void everyCharacterOfAReportHasOneWidth_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::newRow("list, 9 points") << 9.0 << false;
        // 14.4 is 9 points times 1.6, the factor of the "larger font" row further down.
        QTest::newRow("list, larger desktop font") << 14.4 << false;
        QTest::newRow("printed, 12 points") << 12.0 << false;
        QTest::newRow("printed heading, bold") << 12.0 << true;
    }

    void everyCharacterOfAReportHasOneWidth()
    {
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFont font = ReportFont(points);
        font.setBold(bold);
        // The helper returns the characters that differ, so a failure prints them instead of a
        // bare false.
        QCOMPARE(CharactersOfAnotherWidth(font, ReportCharacters()), QString());
    }

    void aListTakesTheSizeOfItsWindowsFont_data()
    {
        QTest::addColumn<double>("factor");
        QTest::newRow("desktop font") << 1.0;
        QTest::newRow("larger font") << 1.6;
    }

    void aListTakesTheSizeOfItsWindowsFont()
    {
        QFETCH(double, factor);
        // The factor is set before the label is made, so the label is built under the larger font.
        LargerFont larger(factor);
        QLabel label;
        // The size is compared with the label's own font and not with a number, so the test holds
        // whatever the desktop's default size is.
        QCOMPARE(ReportFont(&label).pointSizeF(), label.font().pointSizeF());
        QCOMPARE(QFontInfo(ReportFont(&label)).family(), u"DejaVu Sans Mono"_s);
    }
};

QTEST_MAIN(ReportFontTest)
#include "report_font_test.moc"
