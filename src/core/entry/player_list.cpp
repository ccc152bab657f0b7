#include "core/entry/player_list.h"

#include "core/common/box_text.h"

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
    const std::string numberText = number < 0 ? std::to_string(number) : " " + std::to_string(number);
    return std::string(TrimBlanks(name)) + " " + std::string(40, ' ') + numberText;
}

int PlayerNumberFromLine(std::string_view line)
{
    const std::string_view tail = line.size() > 5 ? line.substr(line.size() - 5) : line;
    return TextInteger(tail);
}

Result<std::vector<std::string>> ReadPlayerNames(const CompetitionFile& file)
{
    auto bytes = file.raw().Load();
    if (!bytes) {
        return bytes.error();
    }
    static const FieldPlace name = NameField();
    const std::size_t length = file.raw().recordLength();
    const std::size_t whole = bytes->size() / length;
    std::vector<std::string> names;
    names.reserve(whole);
    for (std::size_t i = 0; i < whole; ++i) {
        names.push_back(layout::ReadText(bytes->data() + i * length + name.offset, name.width));
    }
    return names;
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
