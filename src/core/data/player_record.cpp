/*
 * Makes a cleared record by building the bytes of a blank one and decoding them, so that clearing
 * and reading from a file fill the fields and the kept bytes by the same path.
 */
#include "core/data/player_record.h"

#include <cstring>

namespace quorvel {

PlayerRecord::PlayerRecord()
{
    ClearPlayerRecord(*this);
}

PlayerRecord PlayerRecord::Decode(const std::uint8_t* bytes)
{
    // Skips the clearing that the default constructor does, which decoding would only overwrite.
    PlayerRecord record{Undecoded{}};
    layout::DecodeFrom(record, bytes);
    return record;
}

Bytes PlayerRecord::Encode() const
{
    return layout::EncodeAll(*this);
}

void ClearPlayerRecord(PlayerRecord& record)
{
    std::array<std::uint8_t, kPlayerRecordLength> cleared{};
    layout::WriteText(cleared.data() + 1336, 8, "");  // the reserved text is kept as spaces
    PlayerRecord::VisitFields(
        record, [&](std::string_view, std::size_t offset, auto& field, std::size_t width) {
            using T = std::decay_t<decltype(field)>;
            if constexpr (RecordText<T>) {
                layout::WriteText(cleared.data() + offset, width, "");
            } else if constexpr (!std::is_arithmetic_v<T>) {
                // Arrays of numbers stay zero; a text array is blanked element by element, so
                // histDate[2] starts at 252 + 2 * 8 = 268.
                if constexpr (RecordText<typename T::value_type>) {
                    for (std::size_t i = 0; i < field.size(); ++i) {
                        layout::WriteText(cleared.data() + offset + i * width, width, "");
                    }
                }
            }
        });
    layout::DecodeFrom(record, cleared.data());
}

}  // namespace quorvel
