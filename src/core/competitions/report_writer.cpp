/*
 * Sends a report's lines to the grid or to a print job, as the context's mode says. In print mode
 * Start creates the job, so it must come, directly or through Open, before any spacing or printing
 * call. Close comes last.
 */
#include "core/competitions/report_writer.h"

namespace quorvel {

bool ReportWriter::Start(const std::string& caption)
{
    if (display()) {
        context_.grid->SetCaption(caption);
        return true;
    }
    job_.emplace(*context_.printer);
    return job_->Begin();
}

bool ReportWriter::Open(const std::string& caption, std::string_view titleLine,
                        std::vector<std::string> headings)
{
    if (!Start(caption)) {
        return false;
    }
    if (!display()) {
        job_->PrintTitleAndHeadings(titleLine, std::move(headings));
    }
    return true;
}

void ReportWriter::Separate(double threshold)
{
    if (display()) {
        SkipRow();
    } else {
        job_->PrintChecked(PrintLine(), threshold);
    }
}

void ReportWriter::Space()
{
    if (display()) {
        SkipRow();
    } else {
        job_->PrintEmptyLine();
    }
}

void ReportWriter::Close()
{
    // Display mode never creates a job, so there is nothing to end.
    if (job_) {
        job_->End();
    }
}

Status CheckOutput(const ReportContext& context)
{
    if (context.display() ? context.grid == nullptr : context.printer == nullptr) {
        return refused("No output for the report");
    }
    return success();
}

}  // namespace quorvel
