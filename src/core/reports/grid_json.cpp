#include "core/reports/grid_json.h"

#include <array>

#include "core/common/byte_scan.h"
#include "core/common/cp1252.h"
#include "core/common/json_escape.h"

namespace quorvel {
namespace {

// Whether a text holds a byte that a JSON string cannot hold as it is: a control character, a quote
// or a backslash.
bool NeedsEscapes(std::string_view text)
{
    return AnyByte(text, [](unsigned char byte) { return (byte < 0x20) | (byte == '"') | (byte == '\\'); });
}

// The text of a JSON string, without its quotes, still in Windows-1252: the escapes are ASCII and
// the bytes from 0x80 up need none, so escaping before or after the conversion gives the same text.
void AppendEscaped(std::string& out, std::string_view cp1252)
{
    if (!NeedsEscapes(cp1252)) {
        out += cp1252;
        return;
    }
    std::array<char, 6> buffer{};
    std::size_t piece = 0;
    for (std::size_t i = 0; i < cp1252.size(); ++i) {
        if (const std::string_view escape = JsonEscape(static_cast<unsigned char>(cp1252[i]), buffer);
            !escape.empty()) {
            out.append(cp1252.substr(piece, i - piece));
            out += escape;
            piece = i + 1;
        }
    }
    out.append(cp1252.substr(piece));
}

// What a row of texts at one indent has before, between and after its texts, made once for the grid
// so that a row goes out in few pieces.
struct RowFrame {
    std::string open;     // the bracket, and the first text's indent and quote
    std::string between;  // a text's quote and comma, the next one's indent and quote
    std::string close;    // the last text's quote, and the bracket at the row's indent

    explicit RowFrame(std::string_view indent)
        : open("[\n" + std::string(indent) + "  \""),
          between("\",\n" + std::string(indent) + "  \""),
          close("\"\n" + std::string(indent) + "]")
    {
    }
};

// Builds the JSON text piece by piece in Windows-1252 and converts each piece to UTF-8 as a whole: a
// row once, rather than each of its cells (most of them a few digits) on its own. The cells of a grid
// of plain ASCII without a byte to escape (a field of plain names) go out as they are.
class JsonText {
public:
    JsonText(const DisplayGrid& grid, TextSink sink, std::size_t room)
        : plainCells_(!NeedsEscapes(grid.WrittenText()) && IsAscii(grid.WrittenText())),
          out_(std::move(sink), room)
    {
    }

    // Plain ASCII of the layout.
    void Add(std::string_view ascii) { out_.text() += ascii; }

    void AddString(std::string_view cp1252)
    {
        piece_ = "\"";
        AppendEscaped(piece_, cp1252);
        piece_ += '"';
        AppendCp1252AsUtf8(out_.text(), piece_);
    }

    // One row as an array of six texts.
    void AddRow(const DisplayGrid::Cells& cells, const RowFrame& frame)
    {
        if (plainCells_) {
            AppendRow(out_.text(), cells, frame, [](std::string& to, std::string_view cell) { to += cell; });
        } else {
            piece_.clear();
            AppendRow(piece_, cells, frame, AppendEscaped);
            AppendCp1252AsUtf8(out_.text(), piece_);
        }
        out_.EndPiece();
    }

    std::string Finish() { return out_.Finish(); }

private:
    template <class AppendCell>
    static void AppendRow(std::string& to, const DisplayGrid::Cells& cells, const RowFrame& frame,
                          AppendCell appendCell)
    {
        to += frame.open;
        for (std::size_t column = 0; column < cells.size(); ++column) {
            if (column > 0) {
                to += frame.between;
            }
            appendCell(to, cells[column]);
        }
        to += frame.close;
    }

    bool plainCells_;
    TextBlocks out_;
    std::string piece_;  // the piece being built, its room kept from one row to the next
};

// The JSON text handed to `sink` block by block, or returned whole without one.
std::string MakeGridJson(const DisplayGrid& grid, TextSink sink)
{
    const int last = grid.LastUsedRow();
    JsonText json(grid, std::move(sink), static_cast<std::size_t>(last + 2) * 160);
    json.Add("{\n  \"caption\": ");
    json.AddString(grid.caption());
    json.Add(",\n  \"heading\": ");
    json.AddRow(grid.Row(0), RowFrame("  "));
    json.Add(",\n  \"rows\": ");
    if (last == 0) {
        json.Add("[]");
    } else {
        json.Add("[\n");
        const RowFrame frame("    ");
        for (int row = 1; row <= last; ++row) {
            json.Add("    ");
            json.AddRow(grid.Row(row), frame);
            json.Add(row < last ? ",\n" : "\n");
        }
        json.Add("  ]");
    }
    json.Add("\n}");
    return json.Finish();
}

}  // namespace

std::string GridJson(const DisplayGrid& grid)
{
    return MakeGridJson(grid, nullptr);
}

void WriteGridJson(const DisplayGrid& grid, const TextSink& sink)
{
    MakeGridJson(grid, sink);
}

}  // namespace quorvel
