#include "cli/json_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "cli/json_number.h"
#include "cli/number_texts.h"
#include "core/common/byte_scan.h"
#include "core/common/json_escape.h"

namespace quorvel::cli {

namespace {

// A separator, a line end and an indent, cut to size on use; a break is copied kBreakCopy bytes at a
// time, which is enough for the indent of any level a record reaches.
constexpr std::string_view kBreak =
    ",\n                                                                                              ";
constexpr std::size_t kBreakCopy = 32;
static_assert(kBreak.size() >= kBreakCopy + 1);

// Bytes of the UTF-8 sequence that starts at `at`, or 0 where the bytes there are not UTF-8 (an
// overlong form, a surrogate, a value past U+10FFFF, a sequence cut short).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    std::size_t length = 0;
    std::uint8_t low = 0x80;  // the range of the second byte
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

// The bits a Single or a Double is kept by.
template <class F>
using NumberBits = std::conditional_t<sizeof(F) == sizeof(std::uint32_t), std::uint32_t, std::uint64_t>;

// Each thread keeps the texts of the numbers it wrote last (see NumberTexts): per thread rather than
// per writer, as a dump has a writer for every block of records in flight and only a few threads,
// so fewer tables fill and each fills sooner. A thread makes its table when it first writes a number.
template <class F>
NumberTexts<NumberBits<F>>& ThreadNumberTexts()
{
    thread_local std::unique_ptr<NumberTexts<NumberBits<F>>> texts;
    if (!texts) {
        texts = std::make_unique<NumberTexts<NumberBits<F>>>();
    }
    return *texts;
}

// The text of a Single or a Double at `at`, copied from `texts` where it is kept there.
template <class F>
char* KeptNumberText(NumberTexts<NumberBits<F>>& texts, char* at, F value)
{
    static_assert(NumberTexts<NumberBits<F>>::kLongest <= kLongestNumberText);
    return texts.Write(std::bit_cast<NumberBits<F>>(value), at,
                       [value](char* to) { return NumberText(to, value); });
}

}  // namespace

char* JsonWriter::Room(std::size_t bytes)
{
    if (used_ + bytes > capacity_) {
        Grow(bytes);
    }
    return text_.get() + used_;
}

void JsonWriter::Reserve(std::size_t bytes)
{
    if (bytes <= capacity_) {
        return;
    }
    // Not cleared: the text is written before it is read, and memory that is only reserved costs
    // nothing until it is first written.
    auto larger = std::make_unique_for_overwrite<char[]>(bytes);
    std::copy_n(text_.get(), used_, larger.get());
    text_ = std::move(larger);
    capacity_ = bytes;
}

void JsonWriter::Grow(std::size_t bytes)
{
    Reserve(std::max(2 * capacity_, used_ + bytes + 4096));
}

void JsonWriter::Put(std::string_view text)
{
    std::memcpy(Room(text.size()), text.data(), text.size());
    used_ += text.size();
}

void JsonWriter::Break(bool separator)
{
    const std::size_t indent = 2 * depth_;
    if (indent + 2 > kBreakCopy) {
        DeepBreak(separator);
        return;
    }
    // A copy of fixed length is a couple of stores; the bytes past the break are written over next.
    const std::size_t skip = separator ? 0 : 1;
    std::memcpy(Room(kBreakCopy), kBreak.data() + skip, kBreakCopy);
    used_ += indent + 2 - skip;
}

void JsonWriter::DeepBreak(bool separator)
{
    const std::size_t skip = separator ? 0 : 1;
    Put(kBreak.substr(skip, 2 - skip));
    const std::size_t indent = 2 * depth_;
    std::memset(Room(indent), ' ', indent);
    used_ += indent;
}

void JsonWriter::NewLine()
{
    Break(false);
}

void JsonWriter::NextMember()
{
    auto& empty = levelEmpty_[depth_ - 1];
    Break(empty == 0);
    empty = 0;
}

void JsonWriter::BeforeValue()
{
    if (afterKey_) {
        afterKey_ = false;
    } else if (depth_ > 0) {  // an element of an array
        NextMember();
    }
}

void JsonWriter::Open(char bracket)
{
    BeforeValue();
    Room(1);
    Put(bracket);
    if (depth_ == kMostLevels) {
        throw std::length_error("JSON nested more deeply than the writer allows");
    }
    levelEmpty_[depth_++] = 1;
}

void JsonWriter::Close(char bracket)
{
    const bool empty = levelEmpty_[--depth_] != 0;
    if (!empty) {
        NewLine();
    }
    Room(1);
    Put(bracket);
}

void JsonWriter::ContinueInside(std::size_t depth, bool empty)
{
    if (depth > kMostLevels) {
        throw std::length_error("JSON nested more deeply than the writer allows");
    }
    depth_ = depth;
    levelEmpty_.fill(0);
    if (depth > 0) {
        levelEmpty_[depth - 1] = empty ? 1 : 0;
    }
    afterKey_ = false;
}

void JsonWriter::Key(std::string_view name)
{
    NextMember();
    Quoted(name);
    Put(": ");
    afterKey_ = true;
}

void JsonWriter::WrittenKey(std::string_view written)
{
    NextMember();
    Put(written);
    afterKey_ = true;
}

std::string JsonWriter::QuotedKey(std::string_view name)
{
    JsonWriter json;
    json.Quoted(name);
    json.Put(": ");
    return std::string(json.Text());
}

void JsonWriter::Integer(std::int64_t value)
{
    BeforeValue();
    constexpr std::size_t kDigits = 20;
    char* at = Room(kDigits);
    used_ = static_cast<std::size_t>(std::to_chars(at, at + kDigits, value).ptr - text_.get());
}

template <class T, class WriteValue>
void JsonWriter::Elements(std::span<const T> values, std::size_t mostBytes, WriteValue writeValue)
{
    BeginArray();
    const std::size_t indent = 2 * depth_;
    if (values.empty() || indent + 2 > kBreakCopy) {
        for (const T& value : values) {
            BeforeValue();
            used_ = static_cast<std::size_t>(writeValue(Room(mostBytes), value) - text_.get());
        }
        EndArray();
        return;
    }
    // Room for the whole array at once, and a pointer of its own through it: the writer's own count
    // would be stored and read again around every byte written.
    char* at = Room(values.size() * (indent + 2 + mostBytes) + kBreakCopy);
    std::size_t skip = 1;  // no comma before the first
    for (const T& value : values) {
        std::memcpy(at, kBreak.data() + skip, kBreakCopy);
        at = writeValue(at + indent + 2 - skip, value);
        skip = 0;
    }
    used_ = static_cast<std::size_t>(at - text_.get());
    levelEmpty_[depth_ - 1] = 0;
    EndArray();
}

void JsonWriter::Integers(std::span<const std::int16_t> values)
{
    constexpr std::size_t kDigits = 6;  // -32768
    Elements(values, kDigits,
             [](char* at, std::int16_t value) { return std::to_chars(at, at + kDigits, value).ptr; });
}

template <class F>
void JsonWriter::FloatingNumbers(std::span<const F> values)
{
    auto& texts = ThreadNumberTexts<F>();
    Elements(values, kLongestNumberText,
             [&texts](char* at, F value) { return KeptNumberText(texts, at, value); });
}

void JsonWriter::Numbers(std::span<const float> values)
{
    FloatingNumbers(values);
}

void JsonWriter::Numbers(std::span<const double> values)
{
    FloatingNumbers(values);
}

template <class F>
void JsonWriter::FloatingNumber(F value)
{
    BeforeValue();
    char* const at = Room(kLongestNumberText);
    used_ = static_cast<std::size_t>(KeptNumberText(ThreadNumberTexts<F>(), at, value) - text_.get());
}

void JsonWriter::Number(float value)
{
    FloatingNumber(value);
}

void JsonWriter::Number(double value)
{
    FloatingNumber(value);
}

void JsonWriter::String(std::string_view utf8)
{
    BeforeValue();
    Quoted(utf8);
}

void JsonWriter::Quoted(std::string_view utf8)
{
    Room(2 + 6 * utf8.size());  // every byte escaped as \u00XX at most
    Put('"');
    const auto escapedOrNotAscii = [](unsigned char byte) {
        return byte < 0x20 || byte >= 0x80 || byte == '"' || byte == '\\';
    };
    if (!AnyByte(utf8, escapedOrNotAscii)) {  // as nearly every text: copied whole
        std::memcpy(text_.get() + used_, utf8.data(), utf8.size());
        used_ += utf8.size();
        Put('"');
        return;
    }
    std::size_t plain = 0;  // start of the bytes not yet copied
    const auto copyPlain = [&](std::size_t upTo) {
        std::memcpy(text_.get() + used_, utf8.data() + plain, upTo - plain);
        used_ += upTo - plain;
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<std::uint8_t>(utf8[i]);
        if (byte >= 0x20 && byte != '"' && byte != '\\' && byte < 0x80) {
            ++i;
            continue;
        }
        if (byte >= 0x80) {
            if (const std::size_t length = Utf8SequenceLength(utf8, i); length > 0) {
                i += length;
                continue;
            }
        }
        copyPlain(i);
        std::array<char, 6> buffer{};
        const std::string_view escape =
            byte < 0x80 ? JsonEscape(byte, buffer) : std::string_view("\xEF\xBF\xBD");  // U+FFFD: not UTF-8
        for (const char c : escape) {
            Put(c);
        }
        plain = ++i;
    }
    copyPlain(utf8.size());
    Put('"');
}

}  // namespace quorvel::cli
