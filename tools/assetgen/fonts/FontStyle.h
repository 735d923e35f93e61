#pragma once
// How one bitmap font of the pack looks: the face it is baked from, its line height in pixels and
// the treatment of its glyphs.

#include <string>

namespace fonts {

struct Colour {
    double r = 1, g = 1, b = 1;
};

enum class Finish {
    plain,  // flat fill (white unless the style gives a colour), so labels can be tinted
    chalk,  // white with a seeded grain that lets the board show through, like chalk strokes
    pixel,  // hard-edged pixels: rendered without anti-aliasing
};

struct FontStyle {
    std::string path;      // the .fnt path in the pack, e.g. "fonts/fntXX_22.fnt"
    std::string faceFile;  // the TrueType file under /usr/share/fonts it is baked from
    int lineHeight = 0;    // pixels from one baseline to the next
    Colour top;            // fill colour at the top of the line ...
    Colour bottom;         // ... blending into this one at the bottom
    double border = 0;     // width in pixels of a dark outline baked around every glyph
    Colour borderColour{58 / 255.0, 42 / 255.0, 52 / 255.0};
    Finish finish = Finish::plain;
    int designGrid = 0;  // a pixel face's dots per em: its size snaps to a multiple of it
};

}  // namespace fonts
