/*
 * Turns a display grid into one self-contained HTML page held in a string. Each caption and cell
 * text takes the same path: TrimmedCell converts it from Windows-1252 to UTF-8 and drops the outer
 * blanks, then HtmlEscaped replaces the markup characters, and only then is it put between tags.
 * Row 0 becomes the table head and the rows up to the last used one its body.
 */
#include "core/reports/grid_html.h"

#include "core/reports/grid_csv.h"

namespace quorvel {
namespace {

// Small enough to read without a style sheet of its own; the table scrolls sideways on a narrow
// screen rather than squeezing the names.
constexpr std::string_view kStyle =
    "body{font-family:system-ui,-apple-system,\"Segoe UI\",Roboto,sans-serif;margin:1em;color:#111;"
    "background:#fff}"
    "h1{font-size:1.3em;margin:0 0 .2em}"
    ".date{color:#555;margin:0 0 1em}"
    ".scroll{overflow-x:auto}"
    "table{border-collapse:collapse;font-variant-numeric:tabular-nums}"
    "th,td{padding:.3em .6em;text-align:left;white-space:nowrap;border-bottom:1px solid #ddd}"
    "th{background:#1f5130;color:#fff}"
    "tr.gap td{border-bottom:none;padding:.4em}"
    "@media (max-width:480px){body{margin:.5em}th,td{padding:.3em .35em}}";

// `tag` goes into the markup as it is, so it must be a plain element name; only the cell's text is
// escaped.
std::string Cell(const char* tag, std::string_view cp1252)
{
    return std::string("<") + tag + ">" + HtmlEscaped(TrimmedCell(cp1252)) + "</" + tag + ">";
}

}  // namespace

std::string HtmlEscaped(std::string_view utf8)
{
    std::string escaped;
    // Going byte by byte is sound in UTF-8: the bytes of a multi-byte character are all 0x80 or
    // above and cannot match these ASCII cases.
    for (const char c : utf8) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string GridHtmlPage(const DisplayGrid& grid, const CalendarDate& date)
{
    const std::string caption = HtmlEscaped(TrimmedCell(grid.caption()));
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
        caption + "</title>\n<style>" + std::string(kStyle) + "</style>\n</head>\n<body>\n<h1>" + caption +
        "</h1>\n<p class=\"date\">" + FormatTitleDate(date) +
        "</p>\n<div class=\"scroll\">\n<table>\n<thead>\n<tr>";
    for (int column = 0; column < kGridColumns; ++column) {
        page += Cell("th", grid.Cell(0, column));
    }
    page += "</tr>\n</thead>\n<tbody>\n";
    // With no report rows this is 0, and the table body stays empty.
    const int last = grid.LastUsedRow();
    for (int row = 1; row <= last; ++row) {
        std::string cells;
        bool blank = true;
        for (int column = 0; column < kGridColumns; ++column) {
            cells += Cell("td", grid.Cell(row, column));
            // Judged on the trimmed text, so a row holding nothing but blanks is a gap too,
            // although LastUsedRow counts it as used.
            blank = blank && TrimmedCell(grid.Cell(row, column)).empty();
        }
        page += (blank ? "<tr class=\"gap\">" : "<tr>") + cells + "</tr>\n";
    }
    return page + "</tbody>\n</table>\n</div>\n</body>\n</html>\n";
}

}  // namespace quorvel
