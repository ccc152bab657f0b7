#pragma once

#include <array>
#include <cstdint>
#include <random>

namespace quorvel {

// The random generator of the "&Random Selection" button: seeded once from the system's entropy
// source when the program (or a test, with a fixed seed) creates it.
class HiddenHoleDraw {
public:
    HiddenHoleDraw();
    explicit HiddenHoleDraw(std::uint32_t seed) : generator_(seed) {}

    // Three different holes of the front nine (1..9) and three of the back nine (10..18), each
    // three in ascending order.
    std::array<std::int16_t, 6> Draw();

private:
    std::mt19937 generator_;
};

}  // namespace quorvel
