#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "core/common/rounding.h"
#include "core/reports/number_fields.h"

namespace quorvel {

// A total as the listings show it: rounded to the nearest whole number, halves to even.
inline long Rounded(double total)
{
    return RoundHalfEven(total);
}

// A number as a grid cell: decimal text without blanks.
inline std::string CellNumber(long value)
{
    return DecimalText(value);
}

// A position as a grid cell: one leading blank.
inline std::string CellPosition(int position)
{
    return " " + DecimalText(position);
}

// The width of the record's name field.
inline constexpr std::size_t kNameWidth = 27;

// The record's name as its 27-character field holds it (blank padded), or its first `width` characters.
inline std::string NameField(std::string_view name, std::size_t width = kNameWidth)
{
    std::string field(name.substr(0, std::min(name.size(), width)));
    field.resize(width, ' ');
    return field;
}

// The blanks that fill a record's name up to its field, for a cell joined from the name and them.
inline std::string_view NamePadding(std::string_view name)
{
    constexpr std::string_view kBlanks = "                           ";
    static_assert(kBlanks.size() == kNameWidth);
    return kBlanks.substr(std::min(name.size(), kNameWidth));
}

}  // namespace quorvel
