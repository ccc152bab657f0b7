#pragma once

// Little-endian reading and writing of the field types the records use, and the generic field
// walk that turns a record's field table into decode, encode and listings.

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/data/fixed_text.h"
#include "core/data/kept_bytes.h"

namespace quorvel {

using Bytes = std::vector<std::uint8_t>;

namespace layout {

template <class T>
T ReadScalar(const std::uint8_t* at)
{
    static_assert(std::is_arithmetic_v<T>);
    std::array<std::uint8_t, sizeof(T)> le{};
    std::memcpy(le.data(), at, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) {
        std::reverse(le.begin(), le.end());
    }
    T value{};
    std::memcpy(&value, le.data(), sizeof(T));
    return value;
}

template <class T>
void WriteScalar(std::uint8_t* at, T value)
{
    static_assert(std::is_arithmetic_v<T>);
    std::array<std::uint8_t, sizeof(T)> le{};
    std::memcpy(le.data(), &value, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) {
        std::reverse(le.begin(), le.end());
    }
    std::memcpy(at, le.data(), sizeof(T));
}

// A text field as it is read: its bytes without the trailing spaces (and the NULs a file extended
// by seeking holds).
inline std::string_view TextView(const std::uint8_t* at, std::size_t width)
{
    std::size_t length = width;
    while (length > 0 && (at[length - 1] == ' ' || at[length - 1] == 0)) {
        --length;
    }
    return {reinterpret_cast<const char*>(at), length};
}

inline std::string ReadText(const std::uint8_t* at, std::size_t width)
{
    return std::string(TextView(at, width));
}

// Left-aligned, space padded; a longer value is cut to the width.
void WriteText(std::uint8_t* at, std::size_t width, std::string_view text);

// A one-letter yes/no field holds "Y" or "N"; the records read it through a bool and write it here.
inline std::string FlagText(bool yes)
{
    return yes ? "Y" : "N";
}

// A field kept as one character code (an enum, for example): specialise CharCode<T> with
//     static T Decode(char code);  static char Encode(T value);
template <class T>
struct CharCode;

template <class T>
concept CharCoded = requires(char code, T value)
{
    {
        CharCode<T>::Decode(code)
        } -> std::same_as<T>;
    {
        CharCode<T>::Encode(value)
        } -> std::same_as<char>;
};

// Field walk: each record type provides
//     template <class Rec, class Visitor> static void VisitFields(Rec& record, Visitor&& visit);
// calling visit(name, offset, member, textWidth) for every named field in offset order; textWidth is
// the width of a text field (or of each text of an array of texts) and 0 for numbers. Decoding,
// encoding and the JSON listing are all driven by that one table.

template <class T>
void DecodeField(const std::uint8_t* at, T& field, std::size_t textWidth)
{
    if constexpr (CharCoded<T>) {
        field = CharCode<T>::Decode(static_cast<char>(*at));
    } else if constexpr (std::is_arithmetic_v<T>) {
        field = ReadScalar<T>(at);
    } else if constexpr (RecordText<T>) {
        field.assign(TextView(at, textWidth));  // into the text's own storage, no new string
    } else if constexpr (std::is_arithmetic_v<typename T::value_type> &&
                         std::endian::native == std::endian::little) {
        std::memcpy(field.data(), at, field.size() * sizeof(typename T::value_type));  // as it lies on disk
    } else {
        using Element = typename T::value_type;
        const std::size_t step = RecordText<Element> ? textWidth : sizeof(Element);
        for (std::size_t i = 0; i < field.size(); ++i) {
            DecodeField(at + i * step, field[i], textWidth);
        }
    }
}

template <class T>
void EncodeField(std::uint8_t* at, const T& field, std::size_t textWidth)
{
    if constexpr (CharCoded<T>) {
        // A byte that already reads as this value stays as it is.
        if (CharCode<T>::Decode(static_cast<char>(*at)) != field) {
            *at = static_cast<std::uint8_t>(CharCode<T>::Encode(field));
        }
    } else if constexpr (std::is_arithmetic_v<T>) {
        WriteScalar<T>(at, field);
    } else if constexpr (RecordText<T>) {
        // Bytes that already read back as this text stay as they are, so an unchanged field keeps
        // whatever padding the file had.
        if (TextView(at, textWidth) != field) {
            WriteText(at, textWidth, field);
        }
    } else if constexpr (std::is_arithmetic_v<typename T::value_type> &&
                         std::endian::native == std::endian::little) {
        std::memcpy(at, field.data(), field.size() * sizeof(typename T::value_type));
    } else {
        using Element = typename T::value_type;
        const std::size_t step = RecordText<Element> ? textWidth : sizeof(Element);
        for (std::size_t i = 0; i < field.size(); ++i) {
            EncodeField(at + i * step, field[i], textWidth);
        }
    }
}

// Bytes a field takes on disk.
template <class T>
std::size_t FieldBytes(const T& field, std::size_t textWidth)
{
    if constexpr (CharCoded<T>) {
        return 1;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return sizeof(T);
    } else if constexpr (RecordText<T>) {
        return textWidth;
    } else {
        using Element = typename T::value_type;
        return field.size() * (RecordText<Element> ? textWidth : sizeof(Element));
    }
}

// Decode a record from the record-length bytes at `bytes` into an existing record, whose texts keep
// their storage: a command that looks at every record of a file in turn decodes them all into one. The
// record keeps the bytes its fields do not hold (its `raw`), so that they are written back as read.
template <class Rec>
void DecodeFrom(Rec& record, const std::uint8_t* bytes)
{
    KeepFrom(record.raw, bytes);
    Rec::VisitFields(record, [&](std::string_view, std::size_t offset, auto& field, std::size_t width) {
        DecodeField(bytes + offset, field, width);
    });
}

// Some of a record type's fields, chosen by name from its field table, for a reader that needs only
// those (a listing of thousands of players): Decode fills them from a record's bytes and leaves the
// other fields, and the record's raw bytes, as they were.
template <class Rec>
class FieldPick {
public:
    explicit FieldPick(std::initializer_list<std::string_view> names)
    {
        const Rec sample{};
        std::size_t index = 0;
        [[maybe_unused]] std::size_t found = 0;
        Rec::VisitFields(sample, [&](std::string_view name, std::size_t, const auto&, std::size_t) {
            if (std::find(names.begin(), names.end(), name) != names.end()) {
                picked_ |= std::uint64_t{1} << index;
                ++found;
            }
            ++index;
        });
        assert(index <= 64 && found == names.size() && "every name is a field of the table");
    }

    void Decode(Rec& record, const std::uint8_t* bytes) const
    {
        std::size_t index = 0;
        Rec::VisitFields(record, [&](std::string_view, std::size_t offset, auto& field, std::size_t width) {
            if ((picked_ >> index++) & 1U) {
                DecodeField(bytes + offset, field, width);
            }
        });
    }

private:
    std::uint64_t picked_ = 0;  // bit i: the table's field i
};

// Encode a record into the record-length bytes at `out`: its kept bytes with every named field over them.
template <class Rec>
void EncodeInto(const Rec& record, std::uint8_t* out)
{
    RestoreInto(record.raw, out);
    Rec::VisitFields(record, [&](std::string_view, std::size_t offset, const auto& field, std::size_t width) {
        EncodeField(out + offset, field, width);
    });
}

template <class Rec>
Bytes EncodeAll(const Rec& record)
{
    Bytes out(RecordLengthOf(record.raw));
    EncodeInto(record, out.data());
    return out;
}

}  // namespace layout
}  // namespace quorvel
