#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/common/date.h"
#include "core/common/result.h"

namespace quorvel {

// The forms a report is saved in.
enum class ReportFileKind { Pdf, Csv, Html };

std::string_view ReportFileExtension(ReportFileKind kind);  // "pdf", "csv", "html"

// The name offered for a saved report: the competition without its extension, what the report is, the
// date, and the extension: "THURSDAY-callaway-net-2026-12-23.pdf".
std::string ReportFileName(std::string_view competitionFile, std::string_view what, const CalendarDate& date,
                           ReportFileKind kind);

// Writes a saved report atomically: the file holds its old content or the new one, never a part. A
// failure says which file and why ("Could not save /x/r.pdf: there is no such folder").
Status SaveReportFile(const std::filesystem::path& path, std::string_view content);

}  // namespace quorvel
