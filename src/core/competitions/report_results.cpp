/*
 * Tells whether the competition file needs writing back, by encoding the result fields again and
 * comparing them with the bytes they were read from.
 */
#include "core/competitions/report_results.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace quorvel {

bool ResultsChanged(const PlayerRecord& player)
{
    bool changed = false;
    PlayerRecord::VisitFields(
        player, [&](std::string_view, std::size_t offset, const auto& field, std::size_t width) {
            // After the first difference the remaining fields are still visited, but skipped here.
            if (changed || offset < kFirstResultOffset) {
                return;
            }
            std::array<std::uint8_t, 16> encoded{};
            const std::size_t size = layout::FieldBytes(field, width);
            if (size > encoded.size()) {
                changed = true;  // too wide to compare here: written back
                return;
            }
            // Starting from the raw bytes, any byte the encoder leaves alone compares equal.
            std::memcpy(encoded.data(), player.raw.At(offset), size);
            layout::EncodeField(encoded.data(), field, width);
            changed = std::memcmp(encoded.data(), player.raw.At(offset), size) != 0;
        });
    return changed;
}

bool AnyResultsChanged(const PlayerRecords& players)
{
    return std::any_of(players.begin(), players.end(), ResultsChanged);
}

}  // namespace quorvel
