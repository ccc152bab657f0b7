// Arbitrary bytes as a course setting, the settings and the player records of a competition: every
// report, printed and displayed, gross and net, must run to its end.

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/competitions/report_dispatch.h"
#include "core/reports/text_printer.h"

// The input is read in a fixed order: one course record, one settings record, then player records
// up to the end.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quorvel;
    // Both buffers have full record length and start as zeros, so a short input still leaves whole
    // records to decode.
    std::vector<std::uint8_t> course(kCourseRecordLength, 0);
    std::vector<std::uint8_t> settings(kSettingsRecordLength, 0);
    std::size_t at = 0;
    const auto take = [&](std::vector<std::uint8_t>& into) {
        // `at` never passes `size`, so the subtraction cannot wrap round; once the input is used
        // up, n is 0 and the buffer keeps its zeros.
        const std::size_t n = std::min(into.size(), size - at);
        std::memcpy(into.data(), data + at, n);
        at += n;
    };
    take(course);
    take(settings);
    PlayerRecords original;
    // Takes whole records only and stops at 40 players, which bounds the work of the many report
    // runs below.
    for (; at + kPlayerRecordLength <= size && original.size() < 40; at += kPlayerRecordLength) {
        original.push_back(PlayerRecord::Decode(data + at));
    }
    const CourseRecord courseRecord = CourseRecord::Decode(course.data());
    for (const auto& route : ReportRoutes()) {
        for (const auto basis : {SortBasis::Gross, SortBasis::Net}) {
            for (const auto output : {OutputMode::Display, OutputMode::Print}) {
                // Players, settings, printer and grid are set up anew for each combination, so
                // what one report changes or writes cannot reach the next.
                PlayerRecords players = original;
                SettingsRecord settingsRecord = SettingsRecord::Decode(settings.data());
                TextPrinter printer;
                DisplayGrid grid(static_cast<int>(players.size()));
                ReportContext context{.selection = {route.compType, route.groupMethod, basis, output},
                                      .players = players,
                                      .course = courseRecord,
                                      .settings = settingsRecord,
                                      .today = {2026, 12, 22},
                                      .printer = &printer,
                                      .grid = &grid};
                // A route need not serve every basis and output, so the combinations it does not
                // take are passed over.
                if (route.Serves(context.selection)) {
                    (void)route.run(context);
                }
            }
        }
    }
    return 0;
}
