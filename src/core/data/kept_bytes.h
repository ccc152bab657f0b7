#pragma once

// The bytes of a record that its decoded fields do not carry themselves, kept beside the fields so that
// a write gives back the file's bytes exactly: the reserved areas, and the texts as they lay on disk
// (a text that reads the same is written back with the padding the file had).

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quorvel::layout {

struct ByteSpan {
    std::size_t offset = 0;
    std::size_t length = 0;
};

// Only the given spans of a record of RecordLength bytes, in increasing order of offset. The other bytes
// are numbers that the record's fields hold exactly, so a competition of thousands of players in
// memory does not hold its file twice. Record offsets address the kept bytes: At(1336) is the byte at
// offset 1336 of the record, which must lie in a kept span.
template <std::size_t RecordLength, auto Spans>
class KeptBytes {
public:
    static constexpr std::size_t kRecordLength = RecordLength;

    // Takes the kept spans from the RecordLength bytes of a record.
    void KeepFrom(const std::uint8_t* record)
    {
        std::size_t at = 0;
        for (const auto& span : Spans) {
            std::memcpy(kept_.data() + at, record + span.offset, span.length);
            at += span.length;
        }
    }

    // Writes the kept spans into the RecordLength bytes at `record` and zeros between them, where the
    // fields are then encoded.
    void RestoreInto(std::uint8_t* record) const
    {
        std::fill_n(record, RecordLength, std::uint8_t{0});
        std::size_t at = 0;
        for (const auto& span : Spans) {
            std::memcpy(record + span.offset, kept_.data() + at, span.length);
            at += span.length;
        }
    }

    std::uint8_t* At(std::size_t offset) { return kept_.data() + IndexOf(offset); }
    const std::uint8_t* At(std::size_t offset) const { return kept_.data() + IndexOf(offset); }
    std::uint8_t& operator[](std::size_t offset) { return *At(offset); }
    std::uint8_t operator[](std::size_t offset) const { return *At(offset); }

    // Whether the record bytes [offset, offset + length) lie in one kept span.
    static constexpr bool Holds(std::size_t offset, std::size_t length)
    {
        return std::any_of(Spans.begin(), Spans.end(), [&](const ByteSpan& span) {
            return offset >= span.offset && offset + length <= span.offset + span.length;
        });
    }

    friend bool operator==(const KeptBytes&, const KeptBytes&) = default;

private:
    static constexpr std::size_t KeptLength()
    {
        std::size_t total = 0;
        for (const auto& span : Spans) {
            total += span.length;
        }
        return total;
    }

    static constexpr std::size_t IndexOf(std::size_t offset)
    {
        std::size_t at = 0;
        for (const auto& span : Spans) {
            if (offset >= span.offset && offset < span.offset + span.length) {
                return at + (offset - span.offset);
            }
            at += span.length;
        }
        assert(false && "the offset lies in a kept span");
        return 0;
    }

    static_assert(std::is_sorted(Spans.begin(), Spans.end(),
                                 [](const ByteSpan& a, const ByteSpan& b) { return a.offset < b.offset; }));

    // Filled by KeepFrom; a record made to be decoded into holds nothing here until then.
    std::array<std::uint8_t, KeptLength()> kept_;
};

// A record that keeps all its bytes (the small files of one or a few records) uses a plain array; the
// same three steps for it.
template <std::size_t N>
void KeepFrom(std::array<std::uint8_t, N>& raw, const std::uint8_t* record)
{
    std::memcpy(raw.data(), record, N);
}

template <std::size_t N>
void RestoreInto(const std::array<std::uint8_t, N>& raw, std::uint8_t* record)
{
    std::copy(raw.begin(), raw.end(), record);
}

template <std::size_t N>
constexpr std::size_t RecordLengthOf(const std::array<std::uint8_t, N>&)
{
    return N;
}

template <std::size_t RecordLength, auto Spans>
void KeepFrom(KeptBytes<RecordLength, Spans>& raw, const std::uint8_t* record)
{
    raw.KeepFrom(record);
}

template <std::size_t RecordLength, auto Spans>
void RestoreInto(const KeptBytes<RecordLength, Spans>& raw, std::uint8_t* record)
{
    raw.RestoreInto(record);
}

template <std::size_t RecordLength, auto Spans>
constexpr std::size_t RecordLengthOf(const KeptBytes<RecordLength, Spans>&)
{
    return RecordLength;
}

}  // namespace quorvel::layout
