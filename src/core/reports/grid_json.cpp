#include "core/reports/grid_json.h"

#include <array>

#include "core/common/cp1252.h"
#include "core/common/json_escape.h"

namespace quorvel {
namespace {

// The text of a JSON string, without its quotes.
void AppendText(std::string& out, std::string_view cp1252)
{
    // The text goes out in pieces between the bytes that need an escape; a piece is converted as a
    // whole (its plain ASCII copied in one go).
    std::array<char, 6> buffer{};
    std::size_t piece = 0;
    for (std::size_t i = 0; i < cp1252.size(); ++i) {
        const auto byte = static_cast<unsigned char>(cp1252[i]);
        if (byte >= 0x80) {
            continue;  // never a character to escape
        }
        if (const std::string_view escape = JsonEscape(byte, buffer); !escape.empty()) {
            AppendCp1252AsUtf8(out, cp1252.substr(piece, i - piece));
            out += escape;
            piece = i + 1;
        }
    }
    AppendCp1252AsUtf8(out, cp1252.substr(piece));
}

void AppendString(std::string& out, std::string_view cp1252)
{
    out += '"';
    AppendText(out, cp1252);
    out += '"';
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

// One row as an array of six texts.
void AppendRow(std::string& out, const DisplayGrid::Cells& cells, const RowFrame& frame)
{
    out += frame.open;
    for (std::size_t column = 0; column < cells.size(); ++column) {
        if (column > 0) {
            out += frame.between;
        }
        AppendText(out, cells[column]);
    }
    out += frame.close;
}

}  // namespace

std::string GridJson(const DisplayGrid& grid)
{
    const int last = grid.LastUsedRow();
    std::string out;
    out.reserve(static_cast<std::size_t>(last + 2) * 160);
    out += "{\n  \"caption\": ";
    AppendString(out, grid.caption());
    out += ",\n  \"heading\": ";
    AppendRow(out, grid.Row(0), RowFrame("  "));
    out += ",\n  \"rows\": ";
    if (last == 0) {
        out += "[]";
    } else {
        out += "[\n";
        const RowFrame frame("    ");
        for (int row = 1; row <= last; ++row) {
            out += "    ";
            AppendRow(out, grid.Row(row), frame);
            out += row < last ? ",\n" : "\n";
        }
        out += "  ]";
    }
    out += "\n}";
    return out;
}

}  // namespace quorvel
