#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace quorvel {

// A short text of at most N characters held in the record itself, for the texts of a player's record
// (the name, the dates of the 20 games): a competition of thousands of players then holds no string
// object, and no memory of its own, for each of them. It reads as a std::string_view and takes any
// text; a longer one is cut to N characters, as its field on disk would cut it.
//
// Like a number, a FixedText made without a value holds none until it is given one (`{}` is the empty
// text), so that a record made to be decoded into is not filled first.
template <std::size_t N>
class FixedText {
public:
    static_assert(N < 256, "the length is kept in one byte");

    FixedText() = default;
    FixedText(std::string_view text) { assign(text); }  // NOLINT: a text is assigned as a std::string is
    FixedText(const char* text) : FixedText(std::string_view(text)) {}
    FixedText(const std::string& text) : FixedText(std::string_view(text)) {}

    void assign(std::string_view text)
    {
        length_ = static_cast<std::uint8_t>(std::min(text.size(), N));
        std::copy_n(text.begin(), length_, chars_.begin());
        std::fill(chars_.begin() + length_, chars_.end(), '\0');  // every byte has a value once assigned
    }
    void clear() { assign({}); }

    std::string_view view() const { return {chars_.data(), length_}; }
    operator std::string_view() const { return view(); }          // NOLINT: reads wherever a text is read
    operator std::string() const { return std::string(view()); }  // NOLINT: as above

    bool empty() const { return length_ == 0; }
    std::size_t size() const { return length_; }

    friend bool operator==(const FixedText& a, const FixedText& b) { return a.view() == b.view(); }
    friend bool operator==(const FixedText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const FixedText& a, const char* b) { return a.view() == std::string_view(b); }
    friend bool operator==(const FixedText& a, const std::string& b) { return a.view() == b; }

    friend std::ostream& operator<<(std::ostream& out, const FixedText& text) { return out << text.view(); }

private:
    std::array<char, N> chars_;
    std::uint8_t length_;
};

template <class T>
struct IsFixedText : std::false_type {
};
template <std::size_t N>
struct IsFixedText<FixedText<N>> : std::true_type {
};

// A text field of a record: a std::string or a FixedText.
template <class T>
concept RecordText = std::same_as<T, std::string> || IsFixedText<T>::value;

}  // namespace quorvel
