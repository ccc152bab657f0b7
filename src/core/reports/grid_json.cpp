#include "core/reports/grid_json.h"

#include <array>

#include "core/common/cp1252.h"
#include "core/common/json_escape.h"

namespace quorvel {
namespace {

void AppendString(std::string& out, std::string_view cp1252)
{
    // The text goes out in pieces between the bytes that need an escape; a piece is converted as a
    // whole (its plain ASCII copied in one go).
    std::array<char, 6> buffer{};
    out += '"';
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
    out += '"';
}

// One row as an array of six texts at the given indent.
void AppendRow(std::string& out, const DisplayGrid::Cells& cells, std::string_view indent)
{
    out += "[\n";
    for (std::size_t column = 0; column < cells.size(); ++column) {
        out += indent;
        out += "  ";
        AppendString(out, cells[column]);
        out += column + 1 < cells.size() ? ",\n" : "\n";
    }
    out += indent;
    out += ']';
}

}  // namespace

std::string GridJson(const DisplayGrid& grid)
{
    const int last = grid.LastUsedRow();
    std::string out;
    out.reserve(static_cast<std::size_t>(last + 2) * 80);
    out += "{\n  \"caption\": ";
    AppendString(out, grid.caption());
    out += ",\n  \"heading\": ";
    AppendRow(out, grid.Row(0), "  ");
    out += ",\n  \"rows\": ";
    if (last == 0) {
        out += "[]";
    } else {
        out += "[\n";
        for (int row = 1; row <= last; ++row) {
            out += "    ";
            AppendRow(out, grid.Row(row), "    ");
            out += row < last ? ",\n" : "\n";
        }
        out += "  ]";
    }
    out += "\n}";
    return out;
}

}  // namespace quorvel
