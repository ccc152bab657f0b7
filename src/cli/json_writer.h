#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/json_number.h"

namespace quorvel::cli {

// Writes a JSON document straight into a text buffer, laid out as nlohmann::json's dump(2) lays out
// the same values: two spaces a level, one value a line, "key": value, empty containers as {} and [],
// the library's escapes and its shortest form of a Double. So a large document costs no tree of
// values, and the owner can write the text out in pieces as it grows (Text, then Clear).
class JsonWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }

    // The name of the next value of the object that is open.
    void Key(std::string_view name);
    // The same for a name already written as QuotedKey writes it ("name": ), for names used over and
    // over (the fields of thousands of records).
    void WrittenKey(std::string_view written);
    static std::string QuotedKey(std::string_view name);

    void Integer(std::int64_t value);
    // An array of whole numbers: the same as BeginArray, Integer for each, EndArray, in one go.
    void Integers(std::span<const std::int16_t> values);
    // A Single or a Double as the shortest decimal that reads back as the same value: a whole number
    // below 10^15 as an integer, null where JSON has no number (NaN, the infinities).
    void Number(float value);
    void Number(double value);
    // An array of them: the same as BeginArray, Number for each, EndArray, in one go.
    void Numbers(std::span<const float> values);
    void Numbers(std::span<const double> values);
    // UTF-8 text; bytes that are not UTF-8 show as U+FFFD.
    void String(std::string_view utf8);

    // Takes up a document that another writer began (or goes on after others wrote a part of it):
    // `depth` objects and arrays are open, and the innermost has members or elements unless `empty`.
    // So parts of one document can be written apart, on several threads, and joined in order.
    void ContinueInside(std::size_t depth, bool empty);

    std::string_view Text() const { return {text_.get(), used_}; }
    void Clear() { used_ = 0; }
    // Room for `bytes` of text in all, made at once: a writer that grows as it goes copies its text
    // each time it grows, into memory that is fresh each time.
    void Reserve(std::size_t bytes);
    std::size_t Capacity() const { return capacity_; }

private:
    void Open(char bracket);
    void Close(char bracket);
    void BeforeValue();
    void NextMember();               // the separator and the new line before a member or an element
    void Break(bool separator);      // a line end and the indent of the level, after a comma if asked
    void DeepBreak(bool separator);  // the same deeper than any record goes
    void NewLine();
    // The elements of an array, each written by writeValue(at, value), which returns the end of the at
    // most `mostBytes` it writes; the array opened and closed around them.
    template <class T, class WriteValue>
    void Elements(std::span<const T> values, std::size_t mostBytes, WriteValue writeValue);
    template <class F>
    void FloatingNumber(F value);  // a Single or a Double
    template <class F>
    void FloatingNumbers(std::span<const F> values);
    void Quoted(std::string_view utf8);
    void Put(char c) { text_[used_++] = c; }
    void Put(std::string_view text);
    char* Room(std::size_t bytes);  // where the next `bytes` bytes (at most) go
    void Grow(std::size_t bytes);

    std::unique_ptr<char[]> text_;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
    // Per open object or array, whether nothing is in it yet; written with every member. It is kept
    // in the writer itself, not in a small block of the heap: writers on several threads at once
    // would otherwise write blocks that can share a cache line, which then moves from core to core.
    static constexpr std::size_t kMostLevels = 32;  // the program's documents nest a few levels
    std::array<std::uint8_t, kMostLevels> levelEmpty_{};
    std::size_t depth_ = 0;
    bool afterKey_ = false;
};

}  // namespace quorvel::cli
