#include "core/reports/grid_csv.h"

#include <algorithm>
#include <array>

#include "core/common/box_text.h"
#include "core/common/byte_scan.h"
#include "core/common/cp1252.h"

namespace quorvel {
namespace {

using Cells = DisplayGrid::Cells;

bool NeedsQuotes(std::string_view text)
{
    // A search for each character in turn: each is a memchr, which reads a whole grid's text fast.
    constexpr std::string_view kCallingForQuotes = ",\"\r\n";
    return std::any_of(kCallingForQuotes.begin(), kCallingForQuotes.end(),
                       [text](char c) { return text.find(c) != std::string_view::npos; });
}

void AppendField(std::string& out, std::string_view text)
{
    if (!NeedsQuotes(text)) {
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

// A grid cell as a field, converted to UTF-8 as it is written. The characters that call for quotes
// are ASCII, the same in both encodings, so the Windows-1252 text decides.
void AppendCellField(std::string& out, std::string_view cp1252)
{
    if (NeedsQuotes(cp1252)) {
        AppendField(out, Cp1252ToUtf8(cp1252));
    } else {
        AppendCp1252AsUtf8(out, cp1252);
    }
}

template <class Fields, class AppendOne>
void AppendRecord(std::string& out, const Fields& fields, AppendOne appendOne)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        appendOne(out, fields[i]);
    }
    out += "\r\n";
}

// A row of cells, each through `text` (the cell as it is, or trimmed); `plain` when no cell needs
// quoting or converting, so that each goes out as it is.
template <class Text>
void AppendCells(std::string& out, const Cells& cells, Text text, bool plain)
{
    AppendRecord(out, cells, [&](std::string& to, std::string_view cell) {
        if (plain) {
            to += text(cell);
        } else {
            AppendCellField(to, text(cell));
        }
    });
}

// Whether no cell of the grid needs quoting or converting, asked once of all the grid's text.
bool PlainCells(const DisplayGrid& grid)
{
    return IsAscii(grid.WrittenText()) && !NeedsQuotes(grid.WrittenText());
}

std::string_view AsItIs(std::string_view cell)
{
    return cell;
}

// The room a CSV text of the grid's rows up to `lastRow` takes at most, in all but rare grids.
std::size_t RoomFor(int lastRow)
{
    return static_cast<std::size_t>(lastRow + 2) * 64;
}

bool HoldsText(const Cells& cells)
{
    return std::any_of(cells.begin(), cells.end(), [](std::string_view cell) { return !cell.empty(); });
}

// Room for the whole text, so that it is not moved as it grows.
std::string Reserved(int lastRow)
{
    std::string csv;
    csv.reserve(RoomFor(lastRow));
    return csv;
}

// The listing's text handed to `sink` block by block, or returned whole without one.
std::string MakeGridCsvListing(const DisplayGrid& grid, TextSink sink)
{
    const int last = grid.LastUsedRow();
    TextBlocks csv(std::move(sink), RoomFor(last));
    const bool plain = PlainCells(grid);
    AppendCells(csv.text(), grid.Row(0), AsItIs, plain);
    for (int row = 1; row <= last; ++row) {
        if (const Cells cells = grid.Row(row); HoldsText(cells)) {
            AppendCells(csv.text(), cells, AsItIs, plain);
            csv.EndPiece();
        }
    }
    return csv.Finish();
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
    AppendRecord(record, fields, AppendField);
    return record;
}

std::string TrimmedCell(std::string_view cp1252)
{
    return Cp1252ToUtf8(TrimBlanks(cp1252));
}

std::string GridCsvFile(const DisplayGrid& grid)
{
    const int last = grid.LastUsedRow();
    std::string csv = Reserved(last);
    csv += "\xEF\xBB\xBF";
    Cells caption;
    caption[0] = grid.caption();
    AppendCells(csv, caption, TrimBlanks, false);
    const bool plain = PlainCells(grid);
    for (int row = 0; row <= last; ++row) {
        AppendCells(csv, grid.Row(row), TrimBlanks, plain);
    }
    return csv;
}

std::string GridCsvListing(const DisplayGrid& grid)
{
    return MakeGridCsvListing(grid, nullptr);
}

void WriteGridCsvListing(const DisplayGrid& grid, const TextSink& sink)
{
    MakeGridCsvListing(grid, sink);
}

}  // namespace quorvel
