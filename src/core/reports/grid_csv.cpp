#include "core/reports/grid_csv.h"

#include <algorithm>
#include <array>

#include "core/common/box_text.h"
#include "core/common/cp1252.h"

namespace quorvel {
namespace {

using Cells = std::array<std::string, kGridColumns>;

template <class Convert>
std::string Record(const Cells& cells, Convert convert)
{
    Cells converted;
    std::transform(cells.begin(), cells.end(), converted.begin(), convert);
    return CsvRecord(converted);
}

bool HoldsText(const Cells& cells)
{
    return std::any_of(cells.begin(), cells.end(), [](const std::string& cell) { return !cell.empty(); });
}

}  // namespace

std::string CsvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string CsvRecord(std::span<const std::string> fields)
{
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        record += (i > 0 ? "," : "") + CsvField(fields[i]);
    }
    return record + "\r\n";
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
    std::string csv = "\xEF\xBB\xBF" + Record(caption, trimmed);
    const int last = grid.LastUsedRow();
    for (int row = 0; row <= last; ++row) {
        csv += Record(grid.Row(row), trimmed);
    }
    return csv;
}

std::string GridCsvListing(const DisplayGrid& grid)
{
    const auto utf8 = [](const std::string& cell) { return Cp1252ToUtf8(cell); };
    std::string csv = Record(grid.Row(0), utf8);
    const int last = grid.LastUsedRow();
    for (int row = 1; row <= last; ++row) {
        if (HoldsText(grid.Row(row))) {
            csv += Record(grid.Row(row), utf8);
        }
    }
    return csv;
}

}  // namespace quorvel
