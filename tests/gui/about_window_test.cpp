// The About window: the product name and version on a picture area framed in grey.

#include "gui/app/about_window.h"

#include <QTest>

#include "gui/common/twips.h"
#include "gui_fixture.h"

using namespace Qt::StringLiterals;
using namespace quorvel::gui;
using namespace quorvel::test;

// Checks the window as a user sees it, from the pixels of a grabbed image as well as from the
// widgets.
class AboutWindowTest : public QObject {
    Q_OBJECT

private slots:
    void showsNameAndVersionFramedInGrey()
    {
        AboutWindow about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(about.windowTitle(), u"About"_s);
        auto* picture = about.findChild<AboutPicture*>(u"aboutPicture"_s);
        // A failed QVERIFY leaves the test function, so the pointer is not used below when the
        // picture is missing.
        QVERIFY(picture != nullptr);
        QCOMPARE(picture->lines(), (QStringList{u"Quorvel"_s, u"Ver 2.0"_s}));

        // The whole window is grabbed, not the picture alone, because the frame lies outside the
        // picture's own area.
        const QImage shot = about.grab().toImage();
        // The image has the window's coordinates, so the picture's corner is mapped to them before
        // pixels are looked up.
        const QPoint topLeft = picture->mapTo(&about, QPoint(0, 0));
        const QColor grey(128, 128, 128);
        // The frame runs one pixel outside the picture area, all round.
        QCOMPARE(shot.pixelColor(topLeft + QPoint(-1, picture->height() / 2)), grey);
        // width() is one past the last column: a picture 100 pixels wide has columns 0 to 99, and
        // column 100 is the first outside it. The same goes for height() below.
        QCOMPARE(shot.pixelColor(topLeft + QPoint(picture->width(), picture->height() / 2)), grey);
        QCOMPARE(shot.pixelColor(topLeft + QPoint(picture->width() / 2, -1)), grey);
        QCOMPARE(shot.pixelColor(topLeft + QPoint(picture->width() / 2, picture->height())), grey);
        QVERIFY(about.width() >= Twips(&about, 4650));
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
        // Stands before the window so that the window is built with the larger font, and outlives
        // it, as locals are destroyed in reverse order.
        LargerFont larger(fontFactor);
        AboutWindow about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(ClippedControls(&about), QStringList());
        // Both rows would save under the same name, so only the desktop font takes the picture.
        if (fontFactor == 1.0) {
            SaveScreenshot(&about, u"about_window"_s);
        }
    }
};

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
