/*
 * Draws report lines as PDF text and assembles the finished file in memory. Printing a line
 * appends text operators to the content stream of the last page, at a height worked out from the
 * running position; no file structure exists at that stage. Document() then turns fonts, content
 * streams and pages into numbered objects, links them by those numbers and writes the table of
 * their byte offsets. Both stages take their metrics from the embedded font files. BeginDocument()
 * drops the pages of an earlier run, so one printer can serve several reports in turn.
 */
#include "core/reports/pdf_printer.h"

#include <fmt/format.h>

#include <span>

#include "core/reports/program_title.h"
#include "core/reports/report_font.h"

namespace quorvel {
namespace {

struct EmbeddedFace {
    std::span<const std::uint8_t> file;
    TrueTypeFace face;
    int stemV;  // the thickness of upright strokes, in thousandths of the font size
};

// Each font is parsed once, on first use, and kept for the life of the program. A font that cannot
// be read leaves a face of zeros, which Thousandths() turns into zero measures.
const EmbeddedFace& Face(bool bold)
{
    static const EmbeddedFace regular{
        ReportFontRegularBytes(), ReadTrueTypeFace(ReportFontRegularBytes()).value_or(TrueTypeFace{}), 80};
    static const EmbeddedFace heavy{ReportFontBoldBytes(),
                                    ReadTrueTypeFace(ReportFontBoldBytes()).value_or(TrueTypeFace{}), 140};
    return bold ? heavy : regular;
}

// Font units in thousandths of the font size, as PDF measures glyphs.
double Thousandths(const TrueTypeFace& face, int units)
{
    // With 2048 units to the em, a glyph 1233 units wide gives 1233 * 1000 / 2048 = 602.05.
    return face.unitsPerEm == 0 ? 0 : units * 1000.0 / face.unitsPerEm;
}

// A PDF literal string of Windows-1252 bytes (the fonts are set up with that encoding).
std::string LiteralString(std::string_view text)
{
    std::string literal = "(";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Unescaped parentheses or backslashes would change where the literal ends or what it
        // says.
        if (c == '(' || c == ')' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            // The octal code keeps all three digits, so a digit that follows in the text is not
            // read as part of it: byte 0xE9 before a 5 becomes \3515.
            literal += fmt::format("\\{:03o}", byte);
        } else {
            literal += c;
        }
    }
    return literal + ")";
}

// Collects numbered objects and writes the file with its cross-reference table.
class PdfFile {
public:
    void Set(int number, std::string body)
    {
        // Object numbers count from 1, vector slots from 0. Setting a number past the end leaves
        // empty bodies in between.
        const auto index = static_cast<std::size_t>(number - 1);
        if (objects_.size() <= index) {
            objects_.resize(index + 1);
        }
        objects_[index] = std::move(body);
    }
    int Add(std::string body)
    {
        const int number = static_cast<int>(objects_.size()) + 1;
        Set(number, std::move(body));
        return number;
    }
    // The dictionary entries passed in must end with a blank, because /Length follows directly.
    // The length counts the data alone, not the line break before endstream.
    static std::string Stream(std::string_view dictionary, std::string_view data)
    {
        return fmt::format("<< {}/Length {} >>\nstream\n", dictionary, data.size()) + std::string(data) +
               "\nendstream";
    }

    std::string Write(int catalog, int info) const
    {
        // The four bytes above 127 in the second line tell programs that move the file to treat it
        // as binary.
        std::string out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
        std::vector<std::size_t> offsets;
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            // The offset is taken before the object is appended, so it points at the object's
            // number line.
            offsets.push_back(out.size());
            out += fmt::format("{} 0 obj\n", i + 1) + objects_[i] + "\nendobj\n";
        }
        const std::size_t xref = out.size();
        // The count is one more than the objects held, for the free entry 0 that heads the table.
        out += fmt::format("xref\n0 {}\n0000000000 65535 f \n", objects_.size() + 1);
        for (const auto offset : offsets) {
            // A table entry must take exactly 20 bytes, including the blank before the line break:
            // readers find entry n by multiplication.
            out += fmt::format("{:010} 00000 n \n", offset);
        }
        out += fmt::format("trailer\n<< /Size {} /Root {} 0 R /Info {} 0 R >>\nstartxref\n{}\n%%EOF\n",
                           objects_.size() + 1, catalog, info, xref);
        return out;
    }

private:
    std::vector<std::string> objects_;
};

// The font, its descriptor and the embedded file; returns the font's object number.
int AddFont(PdfFile& file, const EmbeddedFace& embedded)
{
    const TrueTypeFace& face = embedded.face;
    const std::string_view bytes(reinterpret_cast<const char*>(embedded.file.data()), embedded.file.size());
    // The order follows the references: the descriptor needs the number of the font file, and the
    // font needs that of the descriptor.
    const int fontFile = file.Add(PdfFile::Stream(fmt::format("/Length1 {} ", bytes.size()), bytes));
    const int descriptor = file.Add(fmt::format(
        "<< /Type /FontDescriptor /FontName /{} /Flags 33 /FontBBox [{:.0f} {:.0f} {:.0f} {:.0f}] "
        "/ItalicAngle 0 /Ascent {:.0f} /Descent {:.0f} /CapHeight {:.0f} /StemV {} /FontFile2 {} 0 R >>",
        face.postScriptName, Thousandths(face, face.xMin), Thousandths(face, face.yMin),
        Thousandths(face, face.xMax), Thousandths(face, face.yMax), Thousandths(face, face.ascender),
        Thousandths(face, face.descender), Thousandths(face, face.ascender), embedded.stemV, fontFile));
    std::string widths;
    // Codes 32 to 255 need 224 widths, matching /FirstChar and /LastChar; they are all equal
    // because the font is fixed-pitch.
    for (int code = 32; code <= 255; ++code) {
        widths += fmt::format("{}{:.2f}", code == 32 ? "" : " ", Thousandths(face, face.advanceWidth));
    }
    return file.Add(
        fmt::format("<< /Type /Font /Subtype /TrueType /BaseFont /{} /FirstChar 32 /LastChar 255 "
                    "/Widths [{}] /Encoding /WinAnsiEncoding /FontDescriptor {} 0 R >>",
                    face.postScriptName, widths, descriptor));
}

}  // namespace

bool PdfPrinter::BeginDocument()
{
    pages_.clear();
    position_ = 0;
    ended_ = false;
    return true;
}

void PdfPrinter::PrintLine(const std::vector<TextPiece>& pieces)
{
    // The first line opens the first page, so a report that ends before printing has no blank page.
    if (pages_.empty()) {
        pages_.emplace_back();
    }
    // (792 - 2 * 36) / 60 = 12 points for one position unit.
    const double lineHeight = (kPageHeight - 2 * kTopMargin) / kPageUnits;
    const TrueTypeFace& face = Face(false).face;
    // The descender is negative, so subtracting it gives the full height from lowest to highest.
    // The line height is split in that proportion: ascender 1900 and descender -500 put the
    // baseline 12 * 1900 / 2400 = 9.5 points below the top of the line.
    const double extent = face.ascender - face.descender;
    const double baseline = extent > 0 ? lineHeight * face.ascender / extent : lineHeight;
    // PDF measures upwards from the bottom edge. With that baseline, position 3 gives 792 - 36 -
    // 36 - 9.5 = 710.5.
    const double y = kPageHeight - kTopMargin - position_ * lineHeight - baseline;
    const double columnWidth = kFontPoints * Thousandths(face, face.advanceWidth) / 1000;
    std::string& content = pages_.back();
    int used = 0;
    for (const auto& piece : pieces) {
        const int start = PieceStart(piece, used);
        // Counted before blank pieces are skipped, so a piece of blanks still pushes the next one
        // to the right although nothing is drawn for it.
        used = start + static_cast<int>(piece.text.size());
        if (piece.text.find_first_not_of(' ') == std::string::npos) {
            continue;
        }
        content += fmt::format("BT /{} {:.0f} Tf {:.2f} {:.2f} Td {} Tj ET\n", piece.bold ? "F2" : "F1",
                               kFontPoints, kLeftMargin + start * columnWidth, y, LiteralString(piece.text));
    }
    position_ += 1;
}

// Before the first line there is no page to leave, so the call changes nothing, not even the
// position.
void PdfPrinter::NewPage()
{
    if (!pages_.empty()) {
        pages_.emplace_back();
        position_ = 0;
    }
}

std::string PdfPrinter::Document() const
{
    PdfFile file;
    // The catalog and the page tree come first; they are filled in once the pages are known.
    const int catalog = file.Add({});
    const int pageTree = file.Add({});
    const int info = file.Add(fmt::format("<< /Title {} /Creator {} /Producer {} >>", LiteralString(title_),
                                          LiteralString(kProgramTitle), LiteralString(kProgramTitle)));
    // The fonts are embedded once, ahead of the pages, which share them by object number.
    const int regular = AddFont(file, Face(false));
    const int bold = AddFont(file, Face(true));
    std::string kids;
    for (const auto& content : pages_) {
        const int stream = file.Add(PdfFile::Stream("", content));
        const int page = file.Add(
            fmt::format("<< /Type /Page /Parent {} 0 R /MediaBox [0 0 {:.0f} {:.0f}] /Resources << /Font "
                        "<< /F1 {} 0 R /F2 {} 0 R >> >> /Contents {} 0 R >>",
                        pageTree, kPageWidth, kPageHeight, regular, bold, stream));
        kids += fmt::format("{}{} 0 R", kids.empty() ? "" : " ", page);
    }
    // Replaces the empty bodies reserved at the start; the numbers stay the same, so the
    // references already written in the pages hold.
    file.Set(catalog, fmt::format("<< /Type /Catalog /Pages {} 0 R >>", pageTree));
    file.Set(pageTree, fmt::format("<< /Type /Pages /Kids [{}] /Count {} >>", kids, pages_.size()));
    return file.Write(catalog, info);
}

}  // namespace quorvel
