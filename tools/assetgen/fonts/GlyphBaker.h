#pragma once
// Renders the glyphs of a font style with FreeType into straight (not premultiplied) RGBA bitmaps,
// together with the metrics a bitmap-font file needs.

#include "fonts/FontStyle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fonts {

struct Glyph {
    std::uint32_t code = 0;
    int width = 0, height = 0;
    int xOffset = 0;  // from the pen position to the bitmap's left edge
    int yOffset = 0;  // from the top of the line to the bitmap's top edge
    int xAdvance = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4
};

struct Kerning {
    std::uint32_t first = 0, second = 0;
    int amount = 0;
};

struct BakedFont {
    std::string faceName;
    int pixelSize = 0;
    int lineHeight = 0;
    int base = 0;
    bool bold = false;
    std::vector<Glyph> glyphs;  // in code order
    std::vector<Kerning> kernings;
};

/// Bakes every code the face has a glyph for (codes it lacks are left out, except the ASCII range,
/// whose absence is a failure). Returns false with a message in error when the face cannot be used.
bool bakeFont(const FontStyle& style, const std::vector<std::uint32_t>& codes, BakedFont& out, std::string& error);

}  // namespace fonts
