#pragma once

#include <string>
#include <string_view>

#include "core/common/date.h"
#include "core/reports/display_grid.h"

namespace quorvel {

// Text made safe inside HTML: & < > " and ' as character references.
std::string HtmlEscaped(std::string_view utf8);

// The display grid as one web page that needs no other file, to post on a club's site or open on a
// phone: the caption as its title and heading, the date (mm-dd-yyyy, as on the printed reports), and
// the headings and rows (1 to the last holding text, blank separator rows included) as a table whose
// cells are trimmed as in the CSV file.
std::string GridHtmlPage(const DisplayGrid& grid, const CalendarDate& date);

}  // namespace quorvel
