#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quorvel::cli {

// The JSON texts of the numbers written last, each found again by the number's bits.
//
// A league holds few distinct handicap indexes and differentials among the millions of numbers its
// dump writes (a generated league of 32,767 players has 27 distinct Singles among 688,000), and
// working out a number's shortest decimal costs many times more than copying its text. So each text
// is kept in a slot chosen by the number's bits, and a number found there is copied from it. Each
// slot holds the last number written of those that share it: a league with many distinct values
// only finds fewer of them.
template <class Bits>
class NumberTexts {
public:
    // The longest text a slot holds; a longer one is written each time. The place a text is written
    // to has room for this many bytes (a slot is copied whole).
    static constexpr std::size_t kLongest = 32 - sizeof(Bits) - 1;

    // Writes at `at` the text of the number with these bits: the one kept, or else what `make(at)`
    // writes (returning its end), which is kept. Returns the end.
    template <class Make>
    char* Write(Bits bits, char* at, Make&& make)
    {
        Slot& slot = slots_[SlotOf(bits)];
        if (slot.length != 0 && slot.bits == bits) {
            std::memcpy(at, slot.text, kLongest);  // a copy of fixed length is a few stores
            return at + slot.length;
        }
        char* const end = make(at);
        const auto length = static_cast<std::size_t>(end - at);
        if (length <= kLongest) {
            slot.bits = bits;
            slot.length = static_cast<std::uint8_t>(length);
            std::memcpy(slot.text, at, length);
        }
        return end;
    }

private:
    static constexpr int kSlotBits = 10;

    struct Slot {
        Bits bits;
        std::uint8_t length;  // 0 in a slot that holds nothing yet
        char text[kLongest];
    };

    // The slot of a bit pattern: the high bits of its product with a large odd number, which depend on
    // every bit of the pattern (the low bits of a mantissa vary the most).
    static std::size_t SlotOf(Bits bits)
    {
        return static_cast<std::size_t>((std::uint64_t{bits} * 0x9E3779B97F4A7C15U) >> (64 - kSlotBits));
    }

    std::array<Slot, std::size_t{1} << kSlotBits> slots_{};
};

}  // namespace quorvel::cli
