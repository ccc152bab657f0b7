#include "core/data/player_record.h"

#include <cstring>

namespace quorvel {

PlayerRecord::PlayerRecord()
{
    ClearPlayerRecord(*this);
}

PlayerRecord PlayerRecord::Decode(const std::uint8_t* bytes)
{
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
    record.raw.fill(0);
    layout::WriteText(record.raw.data() + 1336, 8, "");  // the reserved text is kept as spaces
    PlayerRecord::VisitFields(
        record, [&](std::string_view, std::size_t offset, auto& field, std::size_t width) {
            using T = std::decay_t<decltype(field)>;
            if constexpr (std::is_same_v<T, std::string>) {
                layout::WriteText(record.raw.data() + offset, width, "");
            } else if constexpr (!std::is_arithmetic_v<T>) {
                if constexpr (std::is_same_v<typename T::value_type, std::string>) {
                    for (std::size_t i = 0; i < field.size(); ++i) {
                        layout::WriteText(record.raw.data() + offset + i * width, width, "");
                    }
                }
            }
        });
    layout::DecodeAll(record);
}

}  // namespace quorvel
