/*
 * Names saved reports and writes them to disk, turning a failed write into a message about the
 * report's own path.
 */
#include "core/reports/report_file.h"

#include <fmt/format.h>

#include <cstdint>
#include <span>

#include "core/data/atomic_file.h"

namespace quorvel {

std::string_view ReportFileExtension(ReportFileKind kind)
{
    switch (kind) {
        case ReportFileKind::Pdf:
            return "pdf";
        case ReportFileKind::Csv:
            return "csv";
        case ReportFileKind::Html:
            return "html";
    }
    // Reached only by a value outside the enumeration.
    return {};
}

std::string ReportFileName(std::string_view competitionFile, std::string_view what, const CalendarDate& date,
                           ReportFileKind kind)
{
    const auto dot = competitionFile.rfind('.');
    // Only the last extension goes: "A.B.DAT" gives "A.B". Without a dot, rfind returns npos and
    // substr keeps the whole name.
    const std::string_view competition = competitionFile.substr(0, dot);
    return fmt::format("{}-{}-{:04}-{:02}-{:02}.{}", competition, what, date.year, date.month, date.day,
                       ReportFileExtension(kind));
}

Status SaveReportFile(const std::filesystem::path& path, std::string_view content)
{
    auto written = WriteFileAtomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()));
    if (written) {
        return written;
    }
    // The file layer words its failures for the data folder; a saved report names its own file.
    Error error = written.error();
    std::string why;
    switch (error.reason) {
        case Reason::PathNotFound:
            why = "there is no such folder";
            break;
        case Reason::DiskFull:
            why = "the disk is full";
            break;
        case Reason::ReadOnlyFolder:
        case Reason::ReadOnlyFile:
        case Reason::PermissionDenied:
            why = "the folder cannot be written to";
            break;
        default:
            // Other reasons keep the file layer's wording, which has to be taken before the
            // message is overwritten below.
            why = error.message;
    }
    error.message = "Could not save " + path.string() + ": " + why;
    return error;
}

}  // namespace quorvel
