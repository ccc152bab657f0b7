// The display window: the read-only six-column grid a report is shown in.

#include "gui/reports/display_window.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cmath>

#include "core/competitions/report_runner.h"
#include "gui_fixture.h"
#include "report_fixture.h"

using namespace Qt::StringLiterals;
using namespace quorvel;
using namespace quorvel::gui;
using namespace quorvel::test;

class DisplayWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> opener_;
    QPointer<DisplayWindow> window_;

    DisplayWindow* OpenWindow(int playerCount)
    {
        window_ = new DisplayWindow(playerCount, opener_.get());
        ShowActive(window_.data());
        return window_.data();
    }

    static QString Cell(const DisplayWindow* window, int row, int column)
    {
        const QTableWidgetItem* item = window->table()->item(row - 1, column);
        return item == nullptr ? QString() : item->text();
    }

private slots:
    void init()
    {
        opener_ = std::make_unique<QWidget>();
        opener_->setWindowTitle(u"Select Tournament Sort "_s);
        opener_->show();
    }

    void cleanup() { opener_.reset(); }

    void theGridHasRoomForThreeRowsAPlayer_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("rows");  // with the heading row
        QTest::newRow("none") << 0 << 13;
        QTest::newRow("2 players") << 2 << 13;
        QTest::newRow("4 players") << 4 << 14;
        QTest::newRow("10 players") << 10 << 32;
    }

    void theGridHasRoomForThreeRowsAPlayer()
    {
        QFETCH(int, players);
        QFETCH(int, rows);
        DisplayWindow* window = OpenWindow(players);
        QCOMPARE(window->table()->rowCount() + 1, rows);
        for (int row = 1; row < rows; ++row) {
            for (int column = 0; column < kGridColumns; ++column) {
                QCOMPARE(Cell(window, row, column), QString());
            }
        }
    }

    void headingsAndColumnsInTheirOrder()
    {
        DisplayWindow* window = OpenWindow(2);
        QStringList headings;
        for (int column = 0; column < kGridColumns; ++column) {
            headings << window->table()->horizontalHeaderItem(column)->text();
        }
        QCOMPARE(headings, (QStringList{u"GR"_s, u"NT"_s, u"PLAYER"_s, u"GR"_s, u"HC"_s, u"NT"_s}));
        // The player column is the wide one; the figure columns keep their planned proportions.
        QTableWidget* table = window->table();
        QVERIFY(table->columnWidth(2) > 5 * table->columnWidth(3));
        QVERIFY(table->columnWidth(3) > table->columnWidth(4));
        QCOMPARE(table->columnWidth(3), table->columnWidth(5));
        QCOMPARE(QFontInfo(table->font()).family(), u"DejaVu Sans Mono"_s);  // the one the program carries
        QCOMPARE(window->exitButton()->text(), u"E&xit"_s);
    }

    void showsTheCaptionAndCellsTheReportWrote()
    {
        DisplayWindow* window = OpenWindow(2);
        window->grid().SetCaption("Net Standard Individual");
        window->grid().SetCell(1, kNetPosition, "1");
        window->grid().SetCell(1, kPlayerColumn, " JOS\xC9 PAR");
        window->grid().SetCell(1, kNetColumn, "68");
        window->ShowReport();
        QCOMPARE(window->windowTitle(), u"Net Standard Individual"_s);
        QCOMPARE(Cell(window, 1, kNetPosition), u"1"_s);
        QCOMPARE(Cell(window, 1, kPlayerColumn), u" JOSÉ PAR"_s);
        QCOMPARE(Cell(window, 1, kNetColumn), u"68"_s);
        QCOMPARE(window->table()->item(0, kNetColumn)->textAlignment() & Qt::AlignHorizontal_Mask,
                 int(Qt::AlignLeft));
    }

    void aSecondReportWritesOverTheSameGrid()
    {
        DisplayWindow* window = OpenWindow(2);
        window->grid().SetCell(1, kPlayerColumn, " FIRST");
        window->grid().SetCell(2, kPlayerColumn, " KEPT");
        window->ShowReport();
        window->grid().SetCell(1, kPlayerColumn, " SECOND");
        window->ShowReport();
        QCOMPARE(Cell(window, 1, kPlayerColumn), u" SECOND"_s);
        QCOMPARE(Cell(window, 2, kPlayerColumn), u" KEPT"_s);
    }

    void showsEveryRowOfAReport()
    {
        LeagueFolder league;
        league.CopyDemoLeague();
        const int players = OpenCompetitionFile(league.folder(), "THURSDAY.REC").Count();
        DisplayWindow* window = OpenWindow(players);
        ReportSelection selection;
        selection.compType = CompType::Skins;
        auto run =
            RunReport(league.folder(), "THURSDAY.REC", selection, {2026, 12, 22}, {.grid = &window->grid()});
        QVERIFY(run.ok());
        window->ShowReport();
        QCOMPARE(window->table()->rowCount(), window->grid().RowCount() - 1);
        QVERIFY(window->grid().LastUsedRow() > 0);
        QCOMPARE(Cell(window, window->grid().LastUsedRow(), kPlayerColumn),
                 QString::fromLatin1(window->grid().Cell(window->grid().LastUsedRow(), kPlayerColumn)));
    }

    void theDemoSeasonHoldsWhatTheSeasonUpdateStores()
    {
        // The season report lists each week's round and the sum: whole numbers that add up.
        LeagueFolder league;
        league.CopyDemoLeague();
        const auto players = OpenCompetitionFile(league.folder(), "THURSDAY.REC").ReadAll().value().records;
        QVERIFY(!players.empty());
        for (const auto& player : players) {
            for (const auto* rounds : {&player.seasonGross, &player.seasonNet}) {
                double sum = 0;
                for (const double round : *rounds) {
                    QCOMPARE(round, std::round(round));
                    sum += round;
                }
                QCOMPARE(sum, rounds == &player.seasonGross ? player.seasonGrossSum : player.seasonNetSum);
            }
            QVERIFY(player.seasonGross[8] > 0);
            QCOMPARE(player.seasonGross[9], 0.0);
        }
    }

    void cellsCannotBeEdited()
    {
        DisplayWindow* window = OpenWindow(2);
        window->grid().SetCell(1, kPlayerColumn, " ANN PAR");
        window->ShowReport();
        QTableWidget* table = window->table();
        table->setFocus();
        table->setCurrentCell(0, kPlayerColumn);
        QTest::keyClicks(table, u"XYZ"_s);
        QTest::keyClick(table, Qt::Key_F2);
        QTest::keyClicks(table, u"Q"_s);
        QCOMPARE(Cell(window, 1, kPlayerColumn), u" ANN PAR"_s);
        QVERIFY(window->isVisible());
    }

    void closingBringsTheOpenerBack_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc") << true;
        QTest::newRow("E&xit") << false;
    }

    void closingBringsTheOpenerBack()
    {
        QFETCH(bool, escape);
        DisplayWindow* window = OpenWindow(2);
        if (escape) {
            QTest::keyClick(window->table(), Qt::Key_Escape);
        } else {
            Click(window->exitButton());
        }
        QTRY_VERIFY(window_.isNull());  // the window and its grid are discarded
        QVERIFY(opener_->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), opener_.get());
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
        LargerFont larger(fontFactor);
        LeagueFolder league;
        league.CopyDemoLeague();
        const int players = OpenCompetitionFile(league.folder(), "THURSDAY.REC").Count();
        DisplayWindow* window = OpenWindow(players);
        ReportSelection selection;
        selection.sortBasis = SortBasis::Net;
        QVERIFY(
            RunReport(league.folder(), "THURSDAY.REC", selection, {2026, 12, 22}, {.grid = &window->grid()})
                .ok());
        window->ShowReport();
        QCOMPARE(ClippedControls(window), QStringList());
        QTableWidget* table = window->table();
        const QFontMetrics metrics(table->font());
        QString shown;
        for (int row = 0; row < table->rowCount(); ++row) {
            QVERIFY(table->rowHeight(row) >= metrics.height());
            for (int column = 0; column < kGridColumns; ++column) {
                if (const QTableWidgetItem* item = table->item(row, column); item != nullptr) {
                    QVERIFY2(metrics.horizontalAdvance(item->text()) + 6 <= table->columnWidth(column),
                             qPrintable(item->text()));
                    shown += item->text();
                }
            }
        }
        QVERIFY(!shown.trimmed().isEmpty());
        QCOMPARE(CharactersOfAnotherWidth(table->font(), shown), QString());  // the columns line up
        if (fontFactor == 1.0) {
            SaveScreenshot(window, u"display_window"_s);
        }
    }
};

QTEST_MAIN(DisplayWindowTest)
#include "display_window_test.moc"
