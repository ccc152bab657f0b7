/*
 * Supplies the program title, on its own or built into a report's first line, and can mirror it
 * into a settings record.
 */
#include "core/reports/program_title.h"

#include "core/data/data_folder.h"

namespace quorvel {

std::string ProgramTitle(SettingsRecord* settings)
{
    if (settings != nullptr) {
        // Clearing first leaves no old codes behind a shorter title; a title longer than the slots
        // is cut.
        settings->titleCodes.fill(0);
        for (std::size_t i = 0; i < kProgramTitle.size() && i < settings->titleCodes.size(); ++i) {
            settings->titleCodes[i] = static_cast<std::int16_t>(static_cast<unsigned char>(kProgramTitle[i]));
        }
    }
    return std::string(kProgramTitle);
}

std::string TitleLine(std::string_view competitionWords, const CalendarDate& date, TitleSpacing spacing)
{
    return std::string(static_cast<std::size_t>(spacing.leadingBlanks), ' ') + ToUpperAscii(ProgramTitle()) +
           ToUpperAscii(competitionWords) +
           std::string(static_cast<std::size_t>(spacing.blanksBeforeDate), ' ') + FormatTitleDate(date);
}

}  // namespace quorvel
