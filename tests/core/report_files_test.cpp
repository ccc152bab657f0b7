// Every report saved as CSV, HTML and PDF and read back by other programs' rules: the CSV and the
// web page hold the display grid, the PDF the printed pages in the bundled font.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/competitions/report_keys.h"
#include "core/players/handicap_list.h"
#include "core/players/handicap_report.h"
#include "core/reports/grid_csv.h"
#include "core/reports/grid_html.h"
#include "core/reports/pdf_printer.h"
#include "core/reports/report_file.h"
#include "core/reports/report_font.h"
#include "report_kinds.h"
#include "saved_files.h"

namespace quorvel {
namespace {

constexpr CalendarDate kToday{2026, 12, 22};
const std::vector<std::string> kBundledFaces = {"DejaVuSansMono", "DejaVuSansMono-Bold"};

void ExpectCsvHoldsGrid(const DisplayGrid& grid)
{
    const std::string csv = GridCsvFile(grid);
    ASSERT_TRUE(csv.starts_with("\xEF\xBB\xBF"));
    // Skips the three bytes of the UTF-8 byte order mark, which would otherwise stick to the
    // caption. The view is valid only while csv lives.
    const auto parsed = test::ParseCsv(std::string_view(csv).substr(3));
    ASSERT_TRUE(parsed.ok);
    ASSERT_FALSE(parsed.records.empty());
    // The caption takes a record of its own, filled up with five empty fields to the grid's six
    // columns.
    const std::vector<std::string> caption = {Cp1252ToUtf8(TrimBlanks(grid.caption())), "", "", "", "", ""};
    EXPECT_EQ(parsed.records.front(), caption);
    const test::Table rows(parsed.records.begin() + 1, parsed.records.end());
    EXPECT_EQ(rows, test::ShownRows(grid));
}

void ExpectHtmlHoldsGrid(const DisplayGrid& grid)
{
    const auto page = test::ParseHtml(GridHtmlPage(grid, kToday));
    EXPECT_EQ(page.errors, 0);
    EXPECT_EQ(page.title, Cp1252ToUtf8(TrimBlanks(grid.caption())));
    EXPECT_EQ(page.heading, page.title);
    EXPECT_EQ(page.rows, test::ShownRows(grid));
}

// The PDF has the text printer's pages, word for word, in the bundled font, and poppler reads it
// without a complaint.
void ExpectPdfHoldsPages(const std::function<void(Printer&)>& print)
{
    // print is called twice, once for each printer, so it has to give the same report both times;
    // the text pages are the measure for the PDF.
    TextPrinter text;
    print(text);
    PdfPrinter pdf("title");
    print(pdf);
    test::TempFolder folder;
    const auto path = folder / "report.pdf";
    ASSERT_TRUE(SaveReportFile(path, pdf.Document()).ok());

    const auto facts = test::ReadPdf(path);
    const auto pages = test::TextPages(text);
    EXPECT_EQ(facts.complaints, "");
    EXPECT_EQ(facts.pages, static_cast<int>(pages.size()));
    EXPECT_EQ(pdf.pageCount(), facts.pages);
    EXPECT_EQ(facts.embeddedFonts, kBundledFaces);
    // Compares words page by page, so the spacing that a PDF reader makes up between columns does
    // not count.
    EXPECT_EQ(test::PageWords(facts.pageTexts), test::PageWords(pages));
}

struct SaveCase {
    const char* name;
    CompType type;
    GroupMethod group;
    SortBasis basis;
    // Returns a league by value on each call, so cases and runs share no players.
    test::LeagueFixture (*league)();
};

std::vector<SaveCase> AllCases()
{
    std::vector<SaveCase> cases;
    for (const auto& kind : test::kReportKinds) {
        for (const auto basis : {SortBasis::Gross, SortBasis::Net}) {
            cases.push_back({kind.name, kind.type, kind.group, basis, kind.league});
        }
    }
    // Thirty players make the printed report run over one page, so page breaks reach the PDF too.
    cases.push_back({"callaway_within_two_pages", CompType::Callaway, GroupMethod::WithinGroups,
                     SortBasis::Gross, test::ThirtyPlayerLeague});
    return cases;
}

class SavedReportTest : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SavedReportTest, CsvHtmlAndPdfReadBackAsTheReport)
{
    const SaveCase& c = GetParam();
    const ReportSelection selection{c.type, c.group, c.basis, OutputMode::Display};
    auto displayed = c.league();
    const auto run = test::RunSelection(displayed, selection);
    ASSERT_TRUE(run->status.ok());
    ExpectCsvHoldsGrid(*run->grid);
    ExpectHtmlHoldsGrid(*run->grid);
    ExpectPdfHoldsPages([&](Printer& printer) {
        // A fresh league for each printer, since a report may write its results into the players'
        // records and the second run must start like the first.
        auto league = c.league();
        ASSERT_TRUE(test::PrintSelection(league, selection, printer).ok());
    });
}

INSTANTIATE_TEST_SUITE_P(EveryReport, SavedReportTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<SaveCase>& param) {
                             // Test names must be unique, and a kind comes in both gross and net,
                             // so the basis goes behind the name: callaway_within_two_pages_gross.
                             return std::string(param.param.name) +
                                    (param.param.basis == SortBasis::Gross ? "_gross" : "_net");
                         });

TEST(SavedReportTest, HandicapReportAndListReadBack)
{
    auto league = test::SampleLeague();
    for (std::size_t i = 0; i < league.players.size(); ++i) {
        // Six past games for each player: the third one, i = 2, gets histDiff 10.5 to 15.5 and
        // dates 12-01-26 to 12-06-26. The fixed 0 in the date holds for up to nine games.
        for (std::size_t k = 0; k < 6; ++k) {
            league.players[i].histScore[k] = static_cast<std::int16_t>(80 + k);
            league.players[i].histDiff[k] = 8.5f + static_cast<float>(i + k);
            league.players[i].histDate[k] = "12-0" + std::to_string(k + 1) + "-26";
        }
        league.players[i].gamesPlayed = 6;
        league.players[i].handicapIndex = 7.5f + static_cast<float>(i);
    }
    ExpectPdfHoldsPages([&](Printer& printer) {
        ASSERT_EQ(PrintHandicapReport(&league.players[2], printer, kToday, league.settings.usgaRules),
                  HandicapReportEnd::Printed);
    });

    const DisplayGrid list = HandicapListGrid(league.players, league.course);
    EXPECT_EQ(list.caption(), "Handicap List  FIXTURE LINKS");
    EXPECT_EQ(list.LastUsedRow(), static_cast<int>(league.players.size()));
    // Row 3 is the player at index 2, as rows count from 1 and columns from 0. The name cell has a
    // leading blank and then the name filled up to 27 characters, and 9.5 is 7.5 + 2.
    const std::array<std::string, kGridColumns> carol = {
        "3",
        "2",
        " " + std::string("CAROL CHEN") + std::string(17, ' '),
        "9.5",
        std::to_string(league.players[2].courseHandicap),
        "6"};
    for (int column = 0; column < kGridColumns; ++column) {
        EXPECT_EQ(list.Cell(3, column), carol[static_cast<std::size_t>(column)]) << "column " << column;
    }
    ExpectCsvHoldsGrid(list);
    ExpectHtmlHoldsGrid(list);
    ExpectPdfHoldsPages([&](Printer& printer) {
        ASSERT_TRUE(PrintHandicapList(league.players, league.course, printer, kToday));
    });
}

// Names are whatever bytes the record holds: quotes, commas, markup and accents come out as text.
TEST(SavedReportTest, AwkwardNamesStayText)
{
    DisplayGrid grid(2);
    grid.SetCaption("Net <Sort> & \"Friends\"");
    grid.SetCell(1, 2, " O'BRIEN, \"SLY\" <B>&amp; \xC9MILE");  // É in Windows-1252
    grid.SetCell(1, 3, "  81");
    ExpectCsvHoldsGrid(grid);
    ExpectHtmlHoldsGrid(grid);
    const std::string html = GridHtmlPage(grid, kToday);
    EXPECT_EQ(html.find("<B>"), std::string::npos);
    // The ampersand of a ready-made entity in the name is escaped as well, so the page shows those
    // five characters as they stand in the grid.
    EXPECT_NE(html.find("O&#39;BRIEN, &quot;SLY&quot; &lt;B&gt;&amp;amp; \xC3\x89MILE"), std::string::npos);
    EXPECT_NE(html.find("12-22-2026"), std::string::npos);
    // Quotes are doubled inside a quoted field, the blanks in front of the name and the number are
    // gone, and 81 needs no quotes.
    EXPECT_NE(GridCsvFile(grid).find("\"O'BRIEN, \"\"SLY\"\" <B>&amp; \xC3\x89MILE\",81"), std::string::npos);
}

TEST(SavedReportTest, PdfOfAReportThatPrintsNothingHasNoPage)
{
    PdfPrinter pdf;
    auto league = test::SampleLeague();
    league.players.clear();
    // A league without players is no error: the report ends well without starting a page.
    ASSERT_TRUE(test::PrintSelection(league, {}, pdf).ok());
    EXPECT_EQ(pdf.pageCount(), 0);
}

// A PDF file's title is Windows-1252 text, whichever way the file system holds the competition's name.
TEST(ReportFileTest, TitlesNameTheCompetitionAsItReads)
{
    for (const char* competition : {"\xC3\x89T\xC3\x89.REC", "\xC9T\xC9.REC"}) {
        const std::string title = HandicapListTitle(competition);
        EXPECT_EQ(title, "\xC9T\xC9.REC  Handicap List");
        EXPECT_EQ(HandicapReportTitle(competition, 3), "\xC9T\xC9.REC  Handicap Report 3");
        // Seven bytes of name and two blanks; the rest of the title depends on the selection.
        EXPECT_EQ(ReportDocumentTitle(competition, {}).substr(0, 9), "\xC9T\xC9.REC  ");
        PdfPrinter pdf(title);
        // A PDF text string may write a byte as a backslash and three octal digits: 311 is C9, as
        // 3 * 64 + 8 + 1 = 201.
        EXPECT_NE(pdf.Document().find("/Title (\\311T\\311.REC  Handicap List)"), std::string::npos);
    }
}

TEST(ReportFileTest, NamesTellCompetitionReportAndDate)
{
    const struct {
        std::string_view competition;
        std::string_view what;
        ReportFileKind kind;
        const char* name;
    } cases[] = {
        {"THURSDAY.REC", "callaway-net", ReportFileKind::Pdf, "THURSDAY-callaway-net-2026-12-22.pdf"},
        {"LEAGUE", "handicap-list", ReportFileKind::Csv, "LEAGUE-handicap-list-2026-12-22.csv"},
        {"A.B.REC", "skins-season-gross", ReportFileKind::Html, "A.B-skins-season-gross-2026-12-22.html"},
    };
    // Only the last extension goes, so A.B.REC becomes A.B, and LEAGUE stays whole. The date is
    // written year first, so files that differ only in date sort by time.
    for (const auto& c : cases) {
        EXPECT_EQ(ReportFileName(c.competition, c.what, kToday, c.kind), c.name);
    }
}

TEST(ReportFontTest, BundledFacesReadAndCutFilesDoNot)
{
    for (const auto& [bytes, name] : {std::pair{ReportFontRegularBytes(), "DejaVuSansMono"},
                                      std::pair{ReportFontBoldBytes(), "DejaVuSansMono-Bold"}}) {
        const auto face = ReadTrueTypeFace(bytes);
        ASSERT_TRUE(face.has_value());
        EXPECT_EQ(face->postScriptName, name);
        EXPECT_EQ(face->unitsPerEm, 2048);
        // Both faces share one advance, so bold and regular columns line up: 1233 / 2048 is about
        // 0.602 em, or 6.02 points at size 10.
        EXPECT_EQ(face->advanceWidth, 1233);
        EXPECT_GT(face->ascender, 0);
        EXPECT_LT(face->descender, 0);
        // 200 bytes are too few for the font's tables, and the reader has to give nothing instead
        // of a half-read face.
        EXPECT_FALSE(ReadTrueTypeFace(bytes.first(200)).has_value());
    }
}

}  // namespace
}  // namespace quorvel
