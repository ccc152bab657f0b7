/*
 * Reads the few TrueType metrics a PDF needs straight from the font's bytes. The table directory
 * leads to each table's offset, and the fields are then read at fixed distances from it. Reads
 * outside the file give zero instead of failing.
 */
#include "core/reports/report_font.h"

#include <string_view>

namespace quorvel {
namespace {

class FontReader {
public:
    explicit FontReader(std::span<const std::uint8_t> font) : font_(font) {}

    bool Fits(std::size_t offset, std::size_t length) const
    {
        // Written as a subtraction so that a huge length cannot overflow a sum. In 100 bytes,
        // offset 98 with length 4 fails, as 4 > 2.
        return offset <= font_.size() && length <= font_.size() - offset;
    }
    int U16(std::size_t offset) const
    {
        return Fits(offset, 2) ? (font_[offset] << 8) | font_[offset + 1] : 0;
    }
    int S16(std::size_t offset) const
    {
        const int value = U16(offset);
        // Values from 0x8000 up are negative in two's complement: 0xFFFF gives -1.
        return value >= 0x8000 ? value - 0x10000 : value;
    }
    std::size_t U32(std::size_t offset) const
    {
        return (static_cast<std::size_t>(U16(offset)) << 16) | static_cast<std::size_t>(U16(offset + 2));
    }

    // The offset of a table, when the directory names it and the table lies inside the file.
    std::optional<std::size_t> Table(std::string_view tag, std::size_t minimumLength) const
    {
        const int tables = U16(4);
        for (int i = 0; i < tables; ++i) {
            // The directory has a 12-byte header and 16-byte entries, so entry 2 starts at byte
            // 44.
            const std::size_t entry = 12 + 16 * static_cast<std::size_t>(i);
            if (!Fits(entry, 16)) {
                return std::nullopt;
            }
            if (std::string_view(reinterpret_cast<const char*>(font_.data() + entry), 4) == tag) {
                const std::size_t offset = U32(entry + 8);
                const std::size_t length = U32(entry + 12);
                // The minimum length covers the fixed fields read later: 54 bytes of head include
                // the last one, at 42. Reading a field further on needs a larger minimum.
                if (length < minimumLength || !Fits(offset, length)) {
                    return std::nullopt;
                }
                return offset;
            }
        }
        return std::nullopt;
    }

    // Name 6 in the Windows Unicode records (UTF-16, big-endian); PostScript names are plain ASCII.
    std::string PostScriptName(std::size_t names) const
    {
        const int count = U16(names + 2);
        const std::size_t strings = names + static_cast<std::size_t>(U16(names + 4));
        for (int i = 0; i < count; ++i) {
            const std::size_t record = names + 6 + 12 * static_cast<std::size_t>(i);
            if (U16(record) != 3 || U16(record + 6) != 6) {
                continue;
            }
            const auto length = static_cast<std::size_t>(U16(record + 8));
            const std::size_t start = strings + static_cast<std::size_t>(U16(record + 10));
            std::string name;
            // Steps through two-byte characters, leaving out an odd last byte and stopping at the
            // end of the file.
            for (std::size_t k = 0; k + 1 < length && Fits(start + k, 2); k += 2) {
                // The bytes 00 44 become 0x44, "D".
                name += static_cast<char>(U16(start + k) & 0x7F);
            }
            return name;
        }
        return {};
    }

private:
    std::span<const std::uint8_t> font_;
};

}  // namespace

std::optional<TrueTypeFace> ReadTrueTypeFace(std::span<const std::uint8_t> font)
{
    const FontReader reader(font);
    const auto head = reader.Table("head", 54);
    const auto hhea = reader.Table("hhea", 36);
    const auto hmtx = reader.Table("hmtx", 4);
    const auto name = reader.Table("name", 6);
    if (!head || !hhea || !hmtx || !name) {
        return std::nullopt;
    }
    TrueTypeFace face;
    face.unitsPerEm = reader.U16(*head + 18);
    face.xMin = reader.S16(*head + 36);
    face.yMin = reader.S16(*head + 38);
    face.xMax = reader.S16(*head + 40);
    face.yMax = reader.S16(*head + 42);
    face.ascender = reader.S16(*hhea + 4);
    face.descender = reader.S16(*hhea + 6);
    // The first entry of hmtx stands for all glyphs, which holds only for a fixed-pitch face.
    face.advanceWidth = reader.U16(*hmtx);
    face.postScriptName = reader.PostScriptName(*name);
    // Units per em serve as a divisor and the name goes into PDF objects, so a face lacking either
    // is refused.
    if (face.unitsPerEm == 0 || face.postScriptName.empty()) {
        return std::nullopt;
    }
    return face;
}

}  // namespace quorvel
