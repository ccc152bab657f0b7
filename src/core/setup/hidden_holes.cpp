/*
 * Draws hidden holes from one Mersenne Twister kept by the object, so each draw continues its
 * sequence and a fixed seed repeats the same series of draws.
 */
#include "core/setup/hidden_holes.h"

#include <algorithm>

namespace quorvel {

HiddenHoleDraw::HiddenHoleDraw() : generator_(std::random_device{}()) {}

std::array<std::int16_t, 6> HiddenHoleDraw::Draw()
{
    std::array<std::int16_t, 6> holes{};
    for (const int first : {1, 10}) {
        // Both bounds are included: 10 gives 10 to 18.
        std::uniform_int_distribution<int> hole(first, first + 8);
        const std::size_t from = first == 1 ? 0 : 3;
        for (std::size_t slot = from; slot < from + 3; ++slot) {
            // Draw again while the hole is already one of this nine's picks.
            std::int16_t pick = 0;
            // Only the slots already filled for this nine are searched, so the first pick is
            // accepted at once.
            do {
                pick = static_cast<std::int16_t>(hole(generator_));
            } while (std::find(holes.begin() + static_cast<std::ptrdiff_t>(from),
                               holes.begin() + static_cast<std::ptrdiff_t>(slot),
                               pick) != holes.begin() + static_cast<std::ptrdiff_t>(slot));
            holes[slot] = pick;
        }
        std::sort(holes.begin() + static_cast<std::ptrdiff_t>(from),
                  holes.begin() + static_cast<std::ptrdiff_t>(from + 3));
    }
    return holes;
}

}  // namespace quorvel
