#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quorvel {

// The fixed-pitch font the reports are laid out in, DejaVu Sans Mono, as the TrueType files the
// program carries (compiled in from src/gui/resources/fonts).
std::span<const std::uint8_t> ReportFontRegularBytes();
std::span<const std::uint8_t> ReportFontBoldBytes();

// What a PDF file needs to know of a TrueType face, in the font's own units.
struct TrueTypeFace {
    std::string postScriptName;  // "DejaVuSansMono"
    int unitsPerEm = 0;
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // the box every glyph fits in
    int ascender = 0;
    int descender = 0;     // below the baseline: negative
    int advanceWidth = 0;  // of every glyph, the face being fixed-pitch
};

// Reads the face from the font file's head, hhea, hmtx and name tables; none when a table is
// missing or cut short.
std::optional<TrueTypeFace> ReadTrueTypeFace(std::span<const std::uint8_t> font);

}  // namespace quorvel
