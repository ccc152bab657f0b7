#include "core/entry/player_list.h"

#include "core/common/box_text.h"
#include "core/data/atomic_file.h"

namespace quorvel {

namespace {

struct FieldPlace {
    std::size_t offset = 0;
    std::size_t width = 0;
};

// Where the record's own field table puts the name.
FieldPlace NameField()
{
    FieldPlace place;
    PlayerRecord record{PlayerRecord::Undecoded{}};
    PlayerRecord::VisitFields(record,
                              [&place](std::string_view field, std::size_t offset, auto&, std::size_t width) {
                                  if (field == "name") {
                                      place = {offset, width};
                                  }
                              });
    return place;
}

}  // namespace

std::string PlayerListLine(std::string_view name, int number)
{
    const std::string_view trimmed = TrimBlanks(name);
    const std::string digits = std::to_string(number);
    std::string line;
    line.reserve(trimmed.size() + 42 + digits.size());
    line.append(trimmed).append(number < 0 ? 41 : 42, ' ').append(digits);
    return line;
}

int PlayerNumberFromLine(std::string_view line)
{
    const std::string_view tail = line.size() > 5 ? line.substr(line.size() - 5) : line;
    return TextInteger(tail);
}

Result<std::vector<std::string>> ReadPlayerNames(const CompetitionFile& file)
{
    // A block of records at a time: a roster of thousands never holds the whole file in memory.
    constexpr std::size_t kBlockRecords = 256;
    static const FieldPlace name = NameField();
    const std::size_t length = file.raw().recordLength();
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(file.Count()));
    for (std::uint64_t offset = 0;; offset += kBlockRecords * length) {
        auto block = ReadFileRange(file.raw().path(), offset, kBlockRecords * length);
        if (!block) {
            return block.error();
        }
        const std::size_t whole = block->size() / length;
        for (std::size_t i = 0; i < whole; ++i) {
            names.push_back(layout::ReadText(block->data() + i * length + name.offset, name.width));
        }
        if (whole < kBlockRecords) {
            return names;
        }
    }
}

Result<std::vector<std::string>> FillPlayerList(const CompetitionFile& file)
{
    auto names = ReadPlayerNames(file);
    if (!names) {
        return names.error();
    }
    std::vector<std::string> lines;
    lines.reserve(names->size());
    for (std::size_t i = 0; i < names->size(); ++i) {
        lines.push_back(PlayerListLine((*names)[i], static_cast<int>(i) + 1));
    }
    return lines;
}

}  // namespace quorvel
