#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/reports/display_grid.h"
#include "core/reports/text_blocks.h"

namespace quorvel {

// RFC 4180: a field with a comma, a quote or a line break is quoted, its quotes doubled.
std::string CsvField(std::string_view text);
// The fields joined by commas, ended by CR LF.
std::string CsvRecord(std::span<const std::string> fields);

// The display grid as a spreadsheet opens it: a UTF-8 byte-order mark (so accented names read right),
// the caption in a row of its own, the headings, then one row per grid row from 1 to the last holding
// text, blank separator rows included. Cells are trimmed of the blanks that line them up on screen.
std::string GridCsvFile(const DisplayGrid& grid);

// The grid as the command line writes it to the terminal: the headings and the rows holding text,
// cells as they are, without byte-order mark or caption.
std::string GridCsvListing(const DisplayGrid& grid);
// The same text handed to `sink` a block at a time.
void WriteGridCsvListing(const DisplayGrid& grid, const TextSink& sink);

// A cell as the files show it: UTF-8 without the blanks before and after.
std::string TrimmedCell(std::string_view cp1252);

}  // namespace quorvel
