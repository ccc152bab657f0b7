#include "core/reports/grid_csv.h"

#include <algorithm>
#include <array>

#include "core/common/box_text.h"
#include "core/common/cp1252.h"

namespace quorvel {
namespace {

using Cells = DisplayGrid::Cells;

void AppendField(std::string& out, std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        out += c;
        if (c == '"') {
            out += c;
        }
    }
    out += '"';
}

template <class Fields>
void AppendRecord(std::string& out, const Fields& fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        AppendField(out, fields[i]);
    }
    out += "\r\n";
}

template <class Convert>
void AppendConverted(std::string& out, const Cells& cells, Convert convert)
{
    std::array<std::string, kGridColumns> converted;
    std::transform(cells.begin(), cells.end(), converted.begin(), convert);
    AppendRecord(out, converted);
}

bool HoldsText(const Cells& cells)
{
    return std::any_of(cells.begin(), cells.end(), [](const std::string& cell) { return !cell.empty(); });
}

}  // namespace

std::string CsvField(std::string_view text)
{
    std::string field;
    AppendField(field, text);
    return field;
}

std::string CsvRecord(std::span<const std::string> fields)
{
    std::string record;
    AppendRecord(record, fields);
    return record;
}

std::string TrimmedCell(std::string_view cp1252)
{
    return Cp1252ToUtf8(TrimBlanks(cp1252));
}

std::string GridCsvFile(const DisplayGrid& grid)
{
    const auto trimmed = [](const std::string& cell) { return TrimmedCell(cell); };
    Cells caption;
    caption[0] = grid.caption();
    std::string csv = "\xEF\xBB\xBF";
    AppendConverted(csv, caption, trimmed);
    const int last = grid.LastUsedRow();
    for (int row = 0; row <= last; ++row) {
        AppendConverted(csv, grid.Row(row), trimmed);
    }
    return csv;
}

std::string GridCsvListing(const DisplayGrid& grid)
{
    const auto utf8 = [](const std::string& cell) { return Cp1252ToUtf8(cell); };
    std::string csv;
    AppendConverted(csv, grid.Row(0), utf8);
    const int last = grid.LastUsedRow();
    for (int row = 1; row <= last; ++row) {
        if (HoldsText(grid.Row(row))) {
            AppendConverted(csv, grid.Row(row), utf8);
        }
    }
    return csv;
}

}  // namespace quorvel
