#pragma once
// Where the characters of a bitmap-font text go: line breaks at "\n", word wrapping at a width
// (a word longer than the width is broken), per-line alignment. Positions are in the label's
// space, origin bottom left; the first line is at the top. Characters the font lacks take no
// space and get no place.

#include "engine/base/Geometry.h"
#include "engine/label/TextAlignment.h"

#include <cstddef>
#include <vector>

namespace engine {

class BMFontConfiguration;
struct BMFontChar;

struct GlyphPlace {
    std::size_t index = 0;  // the character's position in the text (in characters, not bytes)
    const BMFontChar* glyph = nullptr;
    Vec2 center;  // centre of the glyph's rectangle
    int line = 0;
};

struct BMFontLayout {
    std::vector<GlyphPlace> glyphs;
    Size size;  // the longest line by the number of lines times the line height
    int lines = 1;
};

/// width <= 0: no wrapping, lines break only at "\n".
BMFontLayout layoutBMFontText(const BMFontConfiguration& font, const std::vector<char32_t>& text, float width,
                              TextAlignment alignment);

}  // namespace engine
