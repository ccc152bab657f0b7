#include "core/entry/player_list.h"

#include "core/common/box_text.h"

namespace quorvel {

std::string PlayerListLine(const PlayerRecord& record, int number)
{
    const std::string numberText = number < 0 ? std::to_string(number) : " " + std::to_string(number);
    return std::string(TrimBlanks(record.name)) + " " + std::string(40, ' ') + numberText;
}

int PlayerNumberFromLine(std::string_view line)
{
    const std::string_view tail = line.size() > 5 ? line.substr(line.size() - 5) : line;
    return TextInteger(tail);
}

Result<std::vector<std::string>> FillPlayerList(const CompetitionFile& file)
{
    auto all = file.ReadAll();
    if (!all) {
        return all.error();
    }
    std::vector<std::string> lines;
    lines.reserve(all->records.size());
    for (std::size_t i = 0; i < all->records.size(); ++i) {
        lines.push_back(PlayerListLine(all->records[i], static_cast<int>(i) + 1));
    }
    return lines;
}

}  // namespace quorvel
