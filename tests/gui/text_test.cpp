// Record text on screen: every Windows-1252 byte shows as its character, by the quick Latin-1 way or the
// full table, and goes back to the same byte.

#include "gui/common/text.h"

#include <QTest>

#include "core/common/cp1252.h"

using namespace Qt::StringLiterals;
using namespace quorvel;
using namespace quorvel::gui;

class TextTest : public QObject {
    Q_OBJECT

private slots:
    void recordTextShowsAsItsCharacters_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QByteArray("ANN PAR 12") << u"ANN PAR 12"_s;
        QTest::newRow("latin letters") << QByteArray("M\xDCLLER \xC9LO\xCFSE") << u"MÜLLER ÉLOÏSE"_s;
        QTest::newRow("euro and caron") << QByteArray("\x80 \x8A\x9E") << u"€ Šž"_s;
        QTest::newRow("undefined byte") << QByteArray("A\x81Z") << u"A\u0081Z"_s;
        QTest::newRow("nbsp and y umlaut") << QByteArray("\xA0\xFF") << u"\u00A0ÿ"_s;
    }

    void recordTextShowsAsItsCharacters()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, shown);
        const std::string bytes = record.toStdString();
        QCOMPARE(FromRecordText(bytes), shown);
        QCOMPARE(FromRecordText(bytes), QString::fromStdString(Cp1252ToUtf8(bytes)));
        QCOMPARE(ToRecordText(shown), bytes);
    }
};

QTEST_MAIN(TextTest)
#include "text_test.moc"
