// The system printer of the reports, printing to a PDF file through the scripted printer and font
// dialogs.

#include "gui/reports/qt_printer.h"

#include <QApplication>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

#include "core/competitions/report_runner.h"
#include "core/reports/print_job.h"
#include "gui/common/message_box.h"
#include "gui/common/printer_dialogs.h"
#include "gui/common/work_progress.h"
#include "gui_fixture.h"
#include "report_fixture.h"

using namespace Qt::StringLiterals;
using namespace quorvel;
using namespace quorvel::gui;
using namespace quorvel::test;

namespace {

// The page model alone: every line `lineUnits` high, counting the pages a job takes.
class PageCounter : public Printer {
public:
    // Takes the line height measured by the real printer, so that both divide a job into pages by
    // the same figure.
    explicit PageCounter(double lineUnits) : lineUnits_(lineUnits) {}
    bool BeginDocument() override { return true; }
    void PrintLine(const std::vector<TextPiece>&) override { position_ += lineUnits_; }
    double Position() const override { return position_; }
    void SetPosition(double position) override { position_ = position; }
    // Only counts. The position is left as it is and goes back only through SetPosition().
    void NewPage() override { ++pages_; }
    void EndDocument() override {}
    int pages() const { return pages_; }

private:
    double lineUnits_;
    double position_ = 0;
    // Starts at 1 because the first page is there without a call of NewPage().
    int pages_ = 1;
};

// Runs the same job on the real printer and on PageCounter, so their page counts can be compared.
// No page break is asked for here: breaks are left to the job. If Begin() fails, nothing is
// printed and End() is not called.
void PrintLines(Printer& printer, int lines)
{
    PrintJob job(printer);
    if (!job.Begin()) {
        return;
    }
    job.PrintTitleAndHeadings("  QUORVEL  Ver 2  TEST  12-22-2026", {" POS  PLAYER", " ---  ------"});
    for (int line = 1; line <= lines; ++line) {
        job.PrintChecked(PrintLine().At(2, std::to_string(line)).At(7, "PLAYER NAME"));
    }
    job.End();
}

// The names of the fonts a PDF file draws with, without the tag of the subset embedded, sorted.
QStringList PdfFontNames(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // Latin-1 turns each byte into one character, so the binary parts of the file do no harm to
    // the search. The pattern drops a tag of six capitals and a plus: "/BaseFont
    // /ABCDEF+DejaVuSansMono" gives "DejaVuSansMono".
    const QString text = QString::fromLatin1(file.readAll());
    QStringList names;
    for (const auto& match :
         QRegularExpression(u"/BaseFont\\s*/(?:[A-Z]{6}\\+)?([^\\s/\\[<>]+)"_s).globalMatch(text)) {
        // A PDF can name one font in several objects, so repeats are left out.
        if (!names.contains(match.captured(1))) {
            names << match.captured(1);
        }
    }
    names.sort();
    return names;
}

}  // namespace

// Each test prints into a folder of its own, with the dialogs and messages answered by script. The
// result is judged by the PDF written, the printer's own counts and the number of dialogs shown.
class QtPrinterTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TempFolder> scratch_;
    std::unique_ptr<ScriptedMessages> messages_;
    std::unique_ptr<ScriptedPrinterDialogs> dialogs_;

    // Needs scratch_, so it can be called only between init() and cleanup().
    QString Pdf() const { return QString::fromStdString((scratch_->path() / "report.pdf").string()); }

private slots:
    void init()
    {
        scratch_ = std::make_unique<TempFolder>();
        messages_ = std::make_unique<ScriptedMessages>();
        // Comes after scratch_ is made, because Pdf() takes its path from that folder.
        dialogs_ = std::make_unique<ScriptedPrinterDialogs>(Pdf());
    }

    void cleanup()
    {
        // Taken down in the reverse order of init(), so the folder goes last.
        dialogs_.reset();
        messages_.reset();
        scratch_.reset();
    }

    void pagesFollowTheMeasuredLineHeight_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("one page") << 10;
        QTest::newRow("several pages") << 150;
    }

    void pagesFollowTheMeasuredLineHeight()
    {
        QFETCH(int, lines);
        QtPrinter printer;
        PrintLines(printer, lines);
        QVERIFY(!printer.abandoned());
        // A 12-point line takes about one sixtieth of a portrait page, more on a landscape one.
        QVERIFY2(printer.lineUnits() > 0.8 && printer.lineUnits() < 2.0,
                 qPrintable(QString::number(printer.lineUnits())));
        // The height is read after printing, when the printer has measured it.
        PageCounter model(printer.lineUnits());
        PrintLines(model, lines);
        QCOMPARE(PdfPageCount(Pdf()), model.pages());
        QCOMPARE(printer.pagesStarted(), model.pages());
        // Ties the model to the data as well: 10 lines must give one page and 150 more than one,
        // so two counters stuck at 1 would not pass.
        QCOMPARE(model.pages() > 1, lines > 50);
    }

    void aCompetitionReportPrintsToPdf()
    {
        LeagueFolder league;
        league.CopyDemoLeague();
        ReportSelection selection;
        selection.output = OutputMode::Print;
        QtPrinter printer;
        auto run =
            RunReport(league.folder(), "THURSDAY.REC", selection, {2026, 12, 22}, {.printer = &printer});
        // error() is read only when the run failed, as a good result holds no error.
        QVERIFY2(run.ok(), run.ok() ? "" : run.error().message.c_str());
        QCOMPARE(PdfPageCount(Pdf()), 1);
        // The whole report asks for the printer and the font once each, not again for each part of
        // it.
        QCOMPARE(dialogs_->setupsShown(), 1);
        QCOMPARE(dialogs_->fontsShown(), 1);
        QVERIFY(messages_->asked().isEmpty());
    }

    void thePrintedPageUsesTheBundledFont()
    {
        QtPrinter printer;
        PrintLines(printer, 3);
        QCOMPARE(printer.font().pointSize(), QtPrinter::kFontPoints);
        // No character of the text may differ in width from the rest, or the columns of the report
        // would not line up.
        QCOMPARE(
            CharactersOfAnotherWidth(printer.font(), u"  QUORVEL  Ver 2  TEST  12-22-2026 POS PLAYER---"_s),
            QString());
        // The heading is bold and the lines regular: both faces come with the program.
        QCOMPARE(PdfFontNames(Pdf()), (QStringList{u"DejaVuSansMono"_s, u"DejaVuSansMono-Bold"_s}));
    }

    void theFontChosenInTheDialogPrintsAtTwelvePoints()
    {
        QFont chosen(u"Courier"_s);
        // A size of 20 is chosen to show that only the family is taken from the dialog and the
        // size is set back to kFontPoints.
        chosen.setPointSize(20);
        dialogs_->UseFont(chosen);
        QtPrinter printer;
        QVERIFY(printer.BeginDocument());
        printer.EndDocument();
        QCOMPARE(printer.font().pointSize(), QtPrinter::kFontPoints);
        QCOMPARE(printer.font().family(), chosen.family());
    }

    // The printer setup comes before the font. Cancelling the setup means that no font dialog is
    // shown, while cancelling the font comes after one.
    void aCancelledDialogPrintsNothing_data()
    {
        QTest::addColumn<bool>("cancelSetup");
        QTest::addColumn<int>("fontsShown");
        QTest::newRow("printer setup") << true << 0;
        QTest::newRow("font") << false << 1;
    }

    void aCancelledDialogPrintsNothing()
    {
        QFETCH(bool, cancelSetup);
        QFETCH(int, fontsShown);
        // Exactly one of the two dialogs is cancelled in each row.
        dialogs_->CancelPrinterSetup(cancelSetup);
        dialogs_->CancelFont(!cancelSetup);
        QtPrinter printer;
        PrintLines(printer, 5);
        QCOMPARE(dialogs_->fontsShown(), fontsShown);
        QVERIFY(!QFile::exists(Pdf()));
        QVERIFY(messages_->asked().isEmpty());
    }

    void anUnreachablePrinterAsksUntilCancelled()
    {
        // A "printer" the job cannot open: OK tries it again, Cancel gives the job up.
        dialogs_->SetPdfPath(QString::fromStdString((scratch_->path() / "missing" / "report.pdf").string()));
        // The folder "missing" is never made, so the retry after OK fails like the first try. That
        // gives two questions, and Cancel answers the second.
        messages_->Answer(MessageAnswer::Ok);
        messages_->Answer(MessageAnswer::Cancel);
        QtPrinter printer;
        PrintLines(printer, 5);
        QCOMPARE(messages_->asked().size(), 2);
        for (const auto& asked : messages_->asked()) {
            QCOMPARE(asked.title, u" Check Printer! "_s);
            QCOMPARE(asked.text, QString());
            QCOMPARE(asked.buttons, MessageButtons::OkCancel);
        }
        QVERIFY(printer.abandoned());
        QCOMPARE(printer.pagesStarted(), 0);
    }

    void aLongJobShowsItsPageAndStopsOnCancel_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("left to run") << false;
        QTest::newRow("cancelled") << true;
    }

    void aLongJobShowsItsPageAndStopsOnCancel()
    {
        QFETCH(bool, cancel);
        WorkProgress::SetDelay(0);  // as if every page took over half a second
        QStringList shown;
        QTimer watcher;
        // The test is busy inside PrintLines() while the progress dialog is up, so a timer looks
        // at it whenever events are handled. Once the dialog is cancelled it is left alone, so no
        // later label is noted.
        connect(&watcher, &QTimer::timeout, this, [&] {
            auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (progress != nullptr && !progress->wasCanceled()) {
                shown << progress->labelText();
                if (cancel && progress->labelText() == u"Printing page 3"_s) {
                    progress->cancel();
                }
            }
        });
        watcher.start(0);
        QtPrinter printer;
        PrintLines(printer, 400);
        watcher.stop();
        // The delay is set through a static call and outlives this test, so it is put back for the
        // tests that follow.
        WorkProgress::SetDelay(500);
        QVERIFY(!shown.isEmpty());
        // The first label names page 2, so no progress is shown for the first page.
        QCOMPARE(shown.front(), u"Printing page 2"_s);
        QCOMPARE(printer.abandoned(), cancel);
        // Cancelling at page 3 leaves three pages started and no fourth. A job left to run must
        // have started as many pages as the PDF holds.
        QCOMPARE(printer.pagesStarted(), cancel ? 3 : PdfPageCount(Pdf()));
        // The progress dialog must be gone in both cases, as it would otherwise go on blocking the
        // other windows.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

QTEST_MAIN(QtPrinterTest)
#include "qt_printer_test.moc"
