/*
 * Checks how report lines are built, printed and laid out as text. A line collects pieces, each
 * with a column and a bold state; the job sends them to a printer, carries the bold state from one
 * line to the next and counts the position on the page. A printer that records its calls shows the
 * pieces themselves, since the laid-out text holds no sign of bold. Title building is checked
 * apart from the job.
 */
#include "core/reports/print_job.h"

#include <gtest/gtest.h>

#include "core/reports/program_title.h"
#include "core/reports/text_printer.h"

namespace quorvel {
namespace {

// A piece as sent, with its own copy of the text (a printer's pieces are views of the line).
struct SentPiece {
    int column = 0;
    std::string text;
    bool bold = false;

    bool operator==(const SentPiece&) const = default;
};

// Records what the job sends, bold included, over a text printer.
class RecordingPrinter : public TextPrinter {
public:
    void PrintLine(const std::vector<TextPiece>& pieces) override
    {
        auto& line = sent.emplace_back();
        for (const auto& piece : pieces) {
            line.push_back({piece.column, std::string(piece.text), piece.bold});
        }
        // Forwarding keeps the base printer's text up to date, so one print can be checked both as
        // pieces and as text.
        TextPrinter::PrintLine(pieces);
    }
    std::vector<std::vector<SentPiece>> sent;
};

TEST(TextPrinterTest, PlacesPiecesAtColumnsAndDropsTrailingBlanks)
{
    // Columns count from 1, so two blanks put the 7 in column 3. Column 0, in the next case, means
    // straight on.
    EXPECT_EQ(TextPrinter::LayOut({{3, "7", false}, {12, "ANNE   ", true}}), "  7        ANNE");
    EXPECT_EQ(TextPrinter::LayOut({{1, "AB", false}, {0, "CD", false}, {0, " ", false}}), "ABCD");
    // A column already passed: the piece follows the text directly.
    EXPECT_EQ(TextPrinter::LayOut({{1, "ABCDEF", false}, {3, "X", false}}), "ABCDEFX");
    EXPECT_EQ(TextPrinter::LayOut({}), "");
}

TEST(PrintJobTest, StartsAtThreeAndCountsOneUnitPerLine)
{
    TextPrinter printer;
    PrintJob job(printer);
    ASSERT_TRUE(job.Begin());
    EXPECT_EQ(printer.Position(), 3);
    job.PrintTitleAndHeadings("  TITLE", {"HEAD", "----"});
    EXPECT_EQ(printer.Position(), 6);
    EXPECT_FALSE(job.bold());
    job.End();
    EXPECT_TRUE(printer.ended());
    EXPECT_EQ(printer.Text(), "  TITLE\nHEAD\n----\n");
}

TEST(PrintJobTest, PageCheckRepeatsHeadingsButNotTitle)
{
    struct Case {
        double threshold;
        int linesOnFirstPage;  // lines printed before the break, title and headings included
    };
    for (const Case c : {Case{kPageBreakAfter, 52}, Case{kGroupTotalsPageBreakAfter, 51}}) {
        TextPrinter printer;
        PrintJob job(printer);
        ASSERT_TRUE(job.Begin());
        job.PrintTitleAndHeadings("  TITLE", {"HEAD", "----"});
        for (int i = 0; i < 120; ++i) {
            job.PrintChecked(PrintLine("line"), c.threshold);
        }
        const auto& lines = printer.lines();
        // With the first threshold, the title and two headings leave room for 49 checked lines:
        // entries 0 to 51 are page one and entry 52 is the form feed.
        ASSERT_EQ(lines.at(static_cast<std::size_t>(c.linesOnFirstPage)), "\f") << c.threshold;
        EXPECT_EQ(lines.at(static_cast<std::size_t>(c.linesOnFirstPage) + 1), "HEAD");
        EXPECT_EQ(lines.at(static_cast<std::size_t>(c.linesOnFirstPage) + 2), "----");
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "  TITLE"), 1);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 2);
    }
}

TEST(PrintJobTest, BoldSwitchesCarryAcrossPiecesAndLines)
{
    RecordingPrinter printer;
    PrintJob job(printer);
    ASSERT_TRUE(job.Begin());
    job.SetBold(true);
    // The switch inside the line also changes the job's state, so the next line starts plain
    // without being told.
    job.Print(PrintLine().At(1, "a").Bold(false).At(5, "b"));
    EXPECT_FALSE(job.bold());
    job.Print(PrintLine().Text("c").Bold(true).Text("d"));
    EXPECT_TRUE(job.bold());
    job.Print(PrintLine("e"));
    ASSERT_EQ(printer.sent.size(), 3u);
    EXPECT_TRUE(printer.sent[0][0].bold);
    EXPECT_FALSE(printer.sent[0][1].bold);
    EXPECT_FALSE(printer.sent[1][0].bold);
    EXPECT_TRUE(printer.sent[1][1].bold);
    EXPECT_TRUE(printer.sent[2][0].bold);
    job.SetPrintBold(2);
    EXPECT_FALSE(job.bold());
    job.SetPrintBold(1);
    EXPECT_TRUE(job.bold());
}

TEST(PrintLineTest, JoinsTextOfOneBoldStateIntoOnePiece)
{
    RecordingPrinter printer;
    PrintJob job(printer);
    ASSERT_TRUE(job.Begin());
    PrintLine line;
    // A number is right-aligned in its width and a zero prints as blanks, so the first piece is
    // two blanks, a 7 in three places and two more blanks. The bold switch starts a new piece.
    line.Text("  ").Number(7, 3).Number(0, 2).Bold(true).Text(" ").Number(12, 3);
    // At with a column starts a new piece, while FieldAt with column 0 joins the one before. A
    // field is padded or cut to its width: ANNE gets two blanks and ABCDEFGH becomes ABC.
    line.Bold(false).At(20, "X").Text("Y").FieldAt(0, "ANNE", 6).FieldAt(30, "ABCDEFGH", 3);
    job.Print(line);
    // Reused after Clear, the line starts empty with the job's bold state.
    job.Print(line.Clear().Text("Z"));
    const std::vector<std::vector<SentPiece>> expected = {
        {{0, "    7  ", false}, {0, "  12", true}, {20, "XYANNE  ", false}, {30, "ABC", false}},
        {{0, "Z", false}},
    };
    EXPECT_EQ(printer.sent, expected);
    EXPECT_EQ(printer.Text(), "    7    12        XYANNE    ABC\nZ\n");
}

TEST(ProgramTitleTest, TitleLineInCapitalsWithDate)
{
    EXPECT_EQ(ProgramTitle(), "QUORVEL  Ver 2");
    EXPECT_EQ(TitleLine(" Standard  Individual", {1999, 12, 21}),
              "  QUORVEL  VER 2 STANDARD  INDIVIDUAL  12-21-1999");
    // The last argument gives the blanks before the title and before the date, one and five here;
    // without it, as above, both are two.
    EXPECT_EQ(TitleLine(" Best Ball  Group Total", {2026, 1, 5}, {1, 5}),
              " QUORVEL  VER 2 BEST BALL  GROUP TOTAL     01-05-2026");
}

TEST(ProgramTitleTest, FillsTitleCodesFollowedByZeros)
{
    SettingsRecord settings;
    // Filled with a nonzero value first, so that the zeros after the 14 characters of the title
    // must have been written.
    settings.titleCodes.fill(99);
    ProgramTitle(&settings);
    EXPECT_EQ(settings.titleCodes[0], 'Q');
    EXPECT_EQ(settings.titleCodes[13], '2');
    EXPECT_EQ(settings.titleCodes[14], 0);
    EXPECT_EQ(settings.titleCodes[40], 0);
}

}  // namespace
}  // namespace quorvel
