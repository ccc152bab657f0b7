#include "core/common/cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

#include "core/common/byte_scan.h"

namespace quorvel {
namespace {

// Unicode code points of bytes 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves undefined,
// which are carried through as the C1 control of the same value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char ToCp1252(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<char>(cp);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        const char32_t mapped = kHighControls[i] != 0 ? kHighControls[i] : static_cast<char32_t>(0x80 + i);
        if (mapped == cp) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

// The code point at `i`, moving `i` past it; nothing (and one byte on) where the bytes are not UTF-8.
std::optional<char32_t> DecodeUtf8(std::string_view utf8, std::size_t& i)
{
    const auto lead = static_cast<std::uint8_t>(utf8[i]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0 && lead >= 0xC2) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++i;
        return std::nullopt;
    }
    if (i + static_cast<std::size_t>(extra) >= utf8.size()) {
        ++i;
        return std::nullopt;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<std::uint8_t>(utf8[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return std::nullopt;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// The character a Windows-1252 byte stands for.
char32_t CodePointOf(std::uint8_t byte)
{
    if (byte < 0x80 || byte >= 0xA0) {
        return byte;
    }
    const char32_t mapped = kHighControls[byte - 0x80];
    return mapped != 0 ? mapped : byte;
}

// A Windows-1252 letter in upper case; any other byte as it is.
char UpperCaseByte(char c)
{
    const auto byte = static_cast<std::uint8_t>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)) {
        return static_cast<char>(byte - 0x20);
    }
    if (byte == 0x9A || byte == 0x9C || byte == 0x9E) {
        return static_cast<char>(byte - 0x10);  // š œ ž
    }
    if (byte == 0xFF) {
        return static_cast<char>(0x9F);  // ÿ
    }
    return c;
}

// The accented letters of Windows-1252 that are written as a plain letter and a combining mark in
// decomposed text, as some Mac systems write file names: each mark, the letters it goes on, and the
// letters they make, in the same order.
struct CombiningAccent {
    char32_t mark;
    std::string_view letters;
    std::u32string_view composed;
};
constexpr CombiningAccent kCombiningAccents[] = {
    {0x0300, "AEIOUaeiou", U"ÀÈÌÒÙàèìòù"},      // grave
    {0x0301, "AEIOUYaeiouy", U"ÁÉÍÓÚÝáéíóúý"},  // acute
    {0x0302, "AEIOUaeiou", U"ÂÊÎÔÛâêîôû"},      // circumflex
    {0x0303, "ANOano", U"ÃÑÕãñõ"},              // tilde
    {0x0308, "AEIOUYaeiouy", U"ÄËÏÖÜŸäëïöüÿ"},  // diaeresis
    {0x030A, "Aa", U"Åå"},                      // ring
    {0x030C, "SZsz", U"ŠŽšž"},                  // caron
    {0x0327, "Cc", U"Çç"},                      // cedilla
};
static_assert(std::all_of(std::begin(kCombiningAccents), std::end(kCombiningAccents),
                          [](const CombiningAccent& a) { return a.letters.size() == a.composed.size(); }));

// The letter `letter` and the combining mark `mark` make together; 0 when they make none of
// Windows-1252's letters.
char32_t ComposedLetter(char letter, char32_t mark)
{
    for (const auto& accent : kCombiningAccents) {
        if (accent.mark == mark) {
            const auto at = accent.letters.find(letter);
            return at == std::string_view::npos ? 0 : accent.composed[at];
        }
    }
    return 0;
}

// UTF-8 text with each plain letter and the combining mark after it written as the one accented
// letter of Windows-1252 they stand for ("e" + U+0301 -> "é"); anything else as it is.
std::string ComposeAccents(std::string_view utf8)
{
    // Every mark of the table is written with the lead byte 0xCC.
    if (utf8.find('\xCC') == std::string_view::npos) {
        return std::string(utf8);
    }
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        const auto next = DecodeUtf8(utf8, i);
        // A last byte below 0x80 is a whole character: the letter the mark goes on.
        if (next && !out.empty()) {
            if (const char32_t composed = ComposedLetter(out.back(), *next); composed != 0) {
                out.pop_back();
                AppendUtf8(out, composed);
                continue;
            }
        }
        out.append(utf8.substr(start, i - start));
    }
    return out;
}

bool IsUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        if (!DecodeUtf8(text, i)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view cp1252)
{
    std::string out;
    out.reserve(cp1252.size() + cp1252.size() / 8);
    AppendCp1252AsUtf8(out, cp1252);
    return out;
}

void AppendCp1252AsUtf8(std::string& out, std::string_view cp1252)
{
    // Plain ASCII, most of any report, is the same in both and copied whole.
    if (IsAscii(cp1252)) {
        out += cp1252;
        return;
    }
    // Else each run of ASCII is copied in one piece.
    const auto isHigh = [](char c) { return static_cast<std::uint8_t>(c) >= 0x80; };
    for (auto next = cp1252.begin(); next != cp1252.end();) {
        const auto high = std::find_if(next, cp1252.end(), isHigh);
        out.append(next, high);
        if (high == cp1252.end()) {
            break;
        }
        AppendUtf8(out, CodePointOf(static_cast<std::uint8_t>(*high)));
        next = high + 1;
    }
}

std::string Utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto next = DecodeUtf8(utf8, i);
        out += next ? ToCp1252(*next) : '?';
    }
    return out;
}

std::optional<std::string> FirstUnstorableCharacter(std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        const auto next = DecodeUtf8(utf8, i);
        if (!next) {
            return std::string();
        }
        if (*next != '?' && ToCp1252(*next) == '?') {
            return std::string(utf8.substr(start, i - start));
        }
    }
    return std::nullopt;
}

std::string UpperCaseCp1252(std::string_view cp1252)
{
    std::string out(cp1252);
    std::transform(out.begin(), out.end(), out.begin(), UpperCaseByte);
    return out;
}

std::string UpperCaseUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        const auto next = DecodeUtf8(utf8, i);
        const char stored = next ? ToCp1252(*next) : '?';
        if (!next || (stored == '?' && *next != '?')) {
            out.append(utf8.substr(start, i - start));
        } else {
            AppendUtf8(out, CodePointOf(static_cast<std::uint8_t>(UpperCaseByte(stored))));
        }
    }
    return out;
}

std::string FileNameAsUtf8(std::string_view onDisk)
{
    return IsUtf8(onDisk) ? ComposeAccents(onDisk) : Cp1252ToUtf8(onDisk);
}

std::string FileNameAsCp1252(std::string_view onDisk)
{
    return IsUtf8(onDisk) ? Utf8ToCp1252(ComposeAccents(onDisk)) : std::string(onDisk);
}

}  // namespace quorvel
