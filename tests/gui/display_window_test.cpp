// The display window: the read-only six-column grid a report is shown in.

#include "gui/reports/display_window.h"

#include <QClipboard>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <cmath>

#include "core/competitions/report_runner.h"
#include "gui/common/save_file_dialog.h"
#include "gui/common/tip_line.h"
#include "gui_fixture.h"
#include "report_fixture.h"
#include "saved_files.h"

using namespace Qt::StringLiterals;
using namespace quorvel;
using namespace quorvel::gui;
using namespace quorvel::test;

// Runs Qt tests on the window that shows a report grid, checking its size, text, closing, copying,
// saving and look. Most tests open a window through OpenWindow, write cells by hand or let
// RunReport fill the window's grid, call ShowReport, and then read the result back from the table
// model. An opener widget is made before each test and dropped after it, while a guarded pointer
// tracks the window so that its deletion can be observed. The save and look tests work on a copy
// of the demo league, and one test checks only that league's stored season figures, without a
// window.
class DisplayWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> opener_;
    // A QPointer turns null by itself when the window is destroyed, which lets the closing test
    // detect the deletion without touching a dangling pointer.
    QPointer<DisplayWindow> window_;

    DisplayWindow* OpenWindow(int playerCount)
    {
        window_ = new DisplayWindow(playerCount, opener_.get());
        ShowActive(window_.data());
        return window_.data();
    }

    // Takes grid row numbers, where row 0 is the heading row. The model holds no heading row, so
    // grid row 1 is model row 0, hence the minus one. The column is the same in both.
    static QString Cell(const DisplayWindow* window, int row, int column)
    {
        return window->table()->model()->index(row - 1, column).data().toString();
    }

private slots:
    void init()
    {
        opener_ = std::make_unique<QWidget>();
        opener_->setWindowTitle(u"Select Tournament Sort "_s);
        opener_->show();
    }

    // Qt Test calls this after each test and each data row, even when a check has failed partway,
    // so no opener carries over into the next one.
    void cleanup() { opener_.reset(); }

    void theGridHasRoomForThreeRowsAPlayer_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("rows");  // with the heading row
        // The expected totals follow three rows a player plus two, with a floor of 13: 2 players
        // would need 8 and get 13, 4 need 14, and 10 need 32.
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
        // The model's count leaves out the heading row, so one is added to compare with the totals
        // in the table. With 13 expected, the loop below then reads grid rows 1 to 12, and all
        // must be blank before a report is written.
        QCOMPARE(window->table()->model()->rowCount() + 1, rows);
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
            headings << window->table()->model()->headerData(column, Qt::Horizontal).toString();
        }
        // GR and NT each head two columns, so a heading text does not identify a column; code must
        // go by the column index.
        QCOMPARE(headings, (QStringList{u"GR"_s, u"NT"_s, u"PLAYER"_s, u"GR"_s, u"HC"_s, u"NT"_s}));
        // The player column is the wide one; the figure columns keep their planned proportions.
        QTableView* table = window->table();
        QVERIFY(table->columnWidth(2) > 5 * table->columnWidth(3));
        QVERIFY(table->columnWidth(3) > table->columnWidth(4));
        QCOMPARE(table->columnWidth(3), table->columnWidth(5));
        // QFontInfo tells which font is really in use, not which was asked for, so a silent
        // fallback to another family fails here.
        QCOMPARE(QFontInfo(table->font()).family(), u"DejaVu Sans Mono"_s);  // the one the program carries
        QCOMPARE(window->exitButton()->text(), u"E&xit"_s);
    }

    void showsTheCaptionAndCellsTheReportWrote()
    {
        DisplayWindow* window = OpenWindow(2);
        window->grid().SetCaption("Net Standard Individual");
        window->grid().SetCell(1, kNetPosition, "1");
        // The grid takes Latin-1 bytes: \xC9 is É and must come out as that character in the
        // table. The leading space belongs to the cell and is kept on screen.
        window->grid().SetCell(1, kPlayerColumn, " JOS\xC9 PAR");
        window->grid().SetCell(1, kNetColumn, "68");
        window->ShowReport();
        QCOMPARE(window->windowTitle(), u"Net Standard Individual"_s);
        QCOMPARE(Cell(window, 1, kNetPosition), u"1"_s);
        QCOMPARE(Cell(window, 1, kPlayerColumn), u" JOSÉ PAR"_s);
        QCOMPARE(Cell(window, 1, kNetColumn), u"68"_s);
        // The role's value combines horizontal and vertical alignment flags, so the vertical bits
        // are masked off before comparing.
        QCOMPARE(window->table()->model()->index(0, kNetColumn).data(Qt::TextAlignmentRole).toInt() &
                     Qt::AlignHorizontal_Mask,
                 int(Qt::AlignLeft));
    }

    void aSecondReportWritesOverTheSameGrid()
    {
        DisplayWindow* window = OpenWindow(2);
        window->grid().SetCell(1, kPlayerColumn, " FIRST");
        window->grid().SetCell(2, kPlayerColumn, " KEPT");
        window->ShowReport();
        // Only row 1 is written again. Row 2 must still read KEPT afterwards, because showing a
        // report does not clear what an earlier one left in the grid.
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
        QCOMPARE(window->table()->model()->rowCount(), window->grid().RowCount() - 1);
        QVERIFY(window->grid().LastUsedRow() > 0);
        // Comparing the last used row shows that the end of the report reached the table too. The
        // grid's bytes are decoded as Latin-1 to match the text the model returns.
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
                // The address of the array being walked decides which stored sum it must match,
                // gross or net. Whole numbers of this size add up in a double without rounding
                // error.
                QCOMPARE(sum, rounds == &player.seasonGross ? player.seasonGrossSum : player.seasonNetSum);
            }
            // The index counts from zero, so the demo players have a ninth round above zero and a
            // tenth still at zero.
            QVERIFY(player.seasonGross[8] > 0);
            QCOMPARE(player.seasonGross[9], 0.0);
        }
    }

    void cellsCannotBeEdited()
    {
        DisplayWindow* window = OpenWindow(2);
        window->grid().SetCell(1, kPlayerColumn, " ANN PAR");
        window->ShowReport();
        QTableView* table = window->table();
        table->setFocus();
        table->setCurrentIndex(table->model()->index(0, kPlayerColumn));
        // Plain typing and F2 are both usual ways to start an edit in a Qt item view, so both are
        // tried, with more typing after F2 in case an editor opened.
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
            // Esc is sent to the table, not to the window, so it must also work while the table
            // has the focus.
            QTest::keyClick(window->table(), Qt::Key_Escape);
        } else {
            Click(window->exitButton());
        }
        // The check retries while events are processed, since deletion may come after the click or
        // key has been handled. From here on the local window pointer must not be used.
        QTRY_VERIFY(window_.isNull());  // the window and its grid are discarded
        QVERIFY(opener_->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), opener_.get());
    }

    void opensBesideItsOpenerAndGrowsWithTheWindow()
    {
        opener_->setGeometry(10, 10, 200, 150);
        DisplayWindow* window = OpenWindow(2);
        QVERIFY(window->frameGeometry().left() > opener_->frameGeometry().right());
        QCOMPARE(window->frameGeometry().top(), opener_->frameGeometry().top());
        // Twelve rows under the headings at first, as planned; more as the window grows.
        QTableView* table = window->table();
        // Whole-number division drops a partly visible row: a viewport of 250 pixels with rows of
        // 20 would count as 12.
        const int rows = table->viewport()->height() / table->rowHeight(0);
        QCOMPARE(rows, 12);
        const QSize start = table->size();
        window->resize(window->size() + QSize(200, 150));
        // The table must take up the full growth of the window, 200 wide and 150 high, leaving
        // none of it to the margins or buttons.
        QTRY_COMPARE(table->size(), start + QSize(200, 150));
        QVERIFY(table->columnWidth(kPlayerColumn) > 150);
        window->showMaximized();
        // The start height plus 150 is what the resize above already reached, so only further
        // growth from maximizing passes. The window system may apply it late, hence the retry.
        QTRY_VERIFY(table->height() > start.height() + 150);
        QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    }

    void copyTakesTheSelectedRowsOrEveryRow()
    {
        DisplayWindow* window = OpenWindow(3);
        const char* rows[][kGridColumns] = {
            {" 1", "", " ANN PAR", "72", "0", "72"},
            {" 2", "", " BOB \xC9TE", "75", "3", "72"},
            {" 3", "", " CY DEE", "80", "8", "72"},
        };
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < kGridColumns; ++column) {
                window->grid().SetCell(row + 1, column, rows[row][column]);
            }
        }
        window->ShowReport();
        QTableView* table = window->table();
        // Clicks go to the viewport because visualRect gives its coordinates. Clicking the player
        // cell alone is enough for the copy to take in the whole row.
        const auto clickRow = [table](int row, Qt::KeyboardModifiers keys) {
            QTest::mouseClick(table->viewport(), Qt::LeftButton, keys,
                              table->visualRect(table->model()->index(row, kPlayerColumn)).center());
        };
        clickRow(0, {});
        // Ctrl adds the third row to the first instead of replacing it, so the copied text must
        // skip the second row.
        clickRow(2, Qt::ControlModifier);
        Click(window->copyButton());
        // Selected rows are copied without headings. Cells are trimmed and parted by tabs, and
        // each row ends in a newline: " 1", "" and " ANN PAR" become 1, two tabs, then ANN PAR.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 u"1\t\tANN PAR\t72\t0\t72\n3\t\tCY DEE\t80\t8\t72\n"_s);
        table->clearSelection();
        // With nothing selected, the shortcut copies the headings and each written row. The blank
        // rows below the third are left out.
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 u"GR\tNT\tPLAYER\tGR\tHC\tNT\n1\t\tANN PAR\t72\t0\t72\n2\t\tBOB ÉTE\t75\t3\t72\n"
                 u"3\t\tCY DEE\t80\t8\t72\n"_s);
    }

    void saveAsWritesTheFormChosenAndSaysWhere_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("PDF") << int(ReportFileKind::Pdf);
        QTest::newRow("CSV") << int(ReportFileKind::Csv);
        QTest::newRow("web page") << int(ReportFileKind::Html);
    }

    void saveAsWritesTheFormChosenAndSaysWhere()
    {
        QFETCH(int, kind);
        LeagueFolder league;
        league.CopyDemoLeague();
        DisplayWindow* window = OpenWindow(OpenCompetitionFile(league.folder(), "THURSDAY.REC").Count());
        ReportSelection selection{CompType::Callaway, GroupMethod::Individual, SortBasis::Net,
                                  OutputMode::Display};
        QVERIFY(
            RunReport(league.folder(), "THURSDAY.REC", selection, {2026, 12, 22}, {.grid = &window->grid()}));
        window->ShowReport();
        int printed = 0;
        // The callback holds the league, the selection and the counter by reference, so it may run
        // only while this test body does. It switches a copy of the selection to print output and
        // runs the report afresh into the given printer.
        window->SetSavable({"THURSDAY.REC",
                            "callaway-net",
                            {2026, 12, 22},
                            "title",
                            [&](Printer& printer) {
                                ++printed;
                                auto print = selection;
                                print.output = OutputMode::Print;
                                return RunReport(league.folder(), "THURSDAY.REC", print, {2026, 12, 22},
                                                 {.printer = &printer})
                                    .ok();
                            },
                            {}});
        ScriptedReportFiles files;
        const QString folder = QString::fromStdString(league.path().string());
        // Answers are used up in order, one for each click on save. The first gives a full path
        // and the second a bare name, which must land in the folder of the first.
        files.Answer(folder + u"/first"_s, ReportFileKind(kind));
        files.Answer(u"second"_s, ReportFileKind(kind));
        Click(window->saveButton());
        Click(window->saveButton());

        // The suggested name joins the competition file's name without its extension, the report's
        // short name and the date in year-month-day order. It ends in .pdf whichever kind is then
        // chosen.
        QCOMPARE(files.offeredNames().value(0), u"THURSDAY-callaway-net-2026-12-22.pdf"_s);
        QCOMPARE(files.offeredKinds().value(0),
                 (QList<ReportFileKind>{ReportFileKind::Pdf, ReportFileKind::Csv, ReportFileKind::Html}));
        QCOMPARE(files.offeredFolders().value(1), folder);  // the folder of the last file saved
        const QString extension = kind == int(ReportFileKind::Pdf)   ? u".pdf"_s
                                  : kind == int(ReportFileKind::Csv) ? u".csv"_s
                                                                     : u".html"_s;
        // Neither answer has an extension, so the one on disk must come from the chosen kind.
        const QString second = folder + u"/second"_s + extension;
        QCOMPARE(window->tipLine()->text(), u" Saved in "_s + second);
        const auto path = std::filesystem::path(second.toStdString());
        const auto bytes = ReadBytes(path);
        const std::string content(bytes.begin(), bytes.end());
        // Two saves of the same report must match byte for byte, so nothing that varies between
        // them, such as the file name or the time of day, may get into the content.
        QCOMPARE(ReadBytes(folder.toStdString() + "/first" + extension.toStdString()), bytes);
        switch (ReportFileKind(kind)) {
            case ReportFileKind::Pdf: {
                // Each PDF save runs the print callback once, so two saves make two.
                QCOMPARE(printed, 2);
                const auto pdf = ReadPdf(path);
                QCOMPARE(pdf.pages, 1);
                QVERIFY(!pdf.pageTexts.empty() &&
                        pdf.pageTexts[0].find("PRIYA NATARAJAN") != std::string::npos);
                break;
            }
            case ReportFileKind::Csv: {
                const auto csv = ParseCsv(std::string_view(content).substr(3));
                QVERIFY(csv.ok);
                // The first record holds the headings and is skipped; the rest must equal the rows
                // on screen. The check on csv.ok comes first, so a failed parse stops the test
                // before the records are used.
                QVERIFY(Table(csv.records.begin() + 1, csv.records.end()) == ShownRows(window->grid()));
                break;
            }
            case ReportFileKind::Html:
                QVERIFY(ParseHtml(content).rows == ShownRows(window->grid()));
                break;
        }
    }

    void aCancelledSaveWritesNothing()
    {
        DisplayWindow* window = OpenWindow(2);
        ScriptedReportFiles files;
        // No answer was scripted, which counts as a cancelled dialog.
        Click(window->saveButton());
        // Without a call to SetSavable there is no print callback, so PDF is not offered, while
        // CSV and web page still are.
        QCOMPARE(files.offeredKinds().value(0),
                 (QList<ReportFileKind>{ReportFileKind::Csv, ReportFileKind::Html}));
        QCOMPARE(window->tipLine()->text(), QString());
        QVERIFY(!window->previewButton()->isEnabled());  // no printed form given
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
        // Made before the window so that the window is laid out with the scaled font. It needs a
        // name, as an unnamed object would be destroyed at the end of the statement.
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
        // The helpers return lists of offenders, so comparing with an empty list makes a failure
        // print which controls or cells are cut off.
        QCOMPARE(ClippedControls(window), QStringList());
        QTableView* table = window->table();
        QCOMPARE(CutCells(table), QStringList());
        const QFontMetrics metrics(table->font());
        QString shown;
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            QVERIFY(table->rowHeight(row) >= metrics.height());
            for (int column = 0; column < kGridColumns; ++column) {
                shown += table->model()->index(row, column).data().toString();
            }
        }
        // Guards the next check, which would pass on an empty grid without having looked at a
        // single character.
        QVERIFY(!shown.trimmed().isEmpty());
        QCOMPARE(CharactersOfAnotherWidth(table->font(), shown), QString());  // the columns line up
        // One picture is enough: both data rows would write to the same name. The exact comparison
        // holds because the value comes unchanged from the literal 1.0.
        if (fontFactor == 1.0) {
            SaveScreenshot(window, u"display_window"_s);
        }
    }
};

// Supplies main with an application object and runs the slots. The .moc include after it is needed
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(DisplayWindowTest)
#include "display_window_test.moc"
