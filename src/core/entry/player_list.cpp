/*
 * Builds the lines of a player list and reads the record number back out of a line. FillPlayerList
 * gets the names from ReadPlayerNames and numbers them by position from 1, so a name may not be
 * skipped on the way: every later line would point to the wrong record.
 */
#include "core/entry/player_list.h"

#include "core/common/box_text.h"
#include "core/data/record_pass.h"

namespace quorvel {

std::string PlayerListLine(std::string_view name, int number)
{
    const std::string_view trimmed = TrimBlanks(name);
    const std::string digits = std::to_string(number);
    std::string line;
    line.reserve(trimmed.size() + 42 + digits.size());
    // A negative number brings its minus sign, which takes the place of the leading blank and
    // keeps the width the same.
    line.append(trimmed).append(number < 0 ? 41 : 42, ' ').append(digits);
    return line;
}

int PlayerNumberFromLine(std::string_view line)
{
    // Five characters hold the largest 16-bit number, 32767. For record 7 the tail is four blanks
    // and "7", and the blanks are skipped in reading.
    const std::string_view tail = line.size() > 5 ? line.substr(line.size() - 5) : line;
    return TextInteger(tail);
}

Result<std::vector<std::string>> ReadPlayerNames(const CompetitionFile& file)
{
    // One pass in pieces, decoding the name alone: a roster of thousands never holds the whole file.
    static const layout::FieldPick<PlayerRecord> kName({"name"});
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(file.Count()));
    // One record serves the whole pass. Just its name is decoded, so no other field of it may be
    // used.
    PlayerRecord record{PlayerRecord::Undecoded{}};
    const auto read = ForEachRecord(file.raw().path(), file.raw().recordLength(),
                                    [&](const std::uint8_t* bytes, std::size_t) {
                                        kName.Decode(record, bytes);
                                        // Stored as a copy, since the next record overwrites this
                                        // name.
                                        names.push_back(record.name);
                                    });
    if (!read) {
        return read.error();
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
