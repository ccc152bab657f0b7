#include "core/reports/grid_json.h"

#include <array>

#include "core/common/cp1252.h"
#include "core/common/json_escape.h"

namespace quorvel {
namespace {

void AppendString(std::string& out, std::string_view cp1252)
{
    std::array<char, 6> buffer{};
    out += '"';
    for (const char c : cp1252) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            AppendCp1252AsUtf8(out, std::string_view(&c, 1));  // never a character to escape
        } else if (const std::string_view escape = JsonEscape(byte, buffer); !escape.empty()) {
            out += escape;
        } else {
            out += c;
        }
    }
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
