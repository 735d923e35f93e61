/*
 * Bakes the glyphs of one font style into straight-alpha RGBA pictures with FreeType. bakeFont
 * derives the pixel size from the line height, renders each glyph's fill and optional border into
 * separate coverage maps, blends the two, and finally collects the kerning pairs. Positions are
 * relative to the pen and the baseline with y up, and turn into rows counted downwards only when
 * pixels are stored. On failure it returns false with a message, and the output may then be partly
 * filled.
 */
#include "fonts/GlyphBaker.h"

#include "fonts/FaceFiles.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <memory>

namespace fonts {
namespace {

// The opacity of one rendered glyph with its position, so that a fill and a larger border can be
// sampled at the same point. With top 10, y = 10 reads row 0 and y = 7 reads row 3; points outside
// the bitmap count as transparent.
struct Coverage {
    int left = 0, top = 0, width = 0, height = 0;  // top is above the baseline, in pixels
    std::vector<float> alpha;
    float at(int x, int y) const {  // x, y relative to the pen and the baseline (y up)
        int column = x - left, row = top - y;
        if (column < 0 || row < 0 || column >= width || row >= height) return 0.f;
        return alpha[static_cast<size_t>(row * width + column)];
    }
};

// Renders a glyph outline (consumed) and reads its coverage.
bool render(FT_Glyph glyph, bool mono, Coverage& out) {
    // The last argument makes FreeType destroy the outline once the bitmap exists, and on failure
    // glyph still is the outline. Either way one FT_Done_Glyph is due here, and the caller must
    // not use its glyph again.
    if (FT_Glyph_To_Bitmap(&glyph, mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL, nullptr, 1)) {
        FT_Done_Glyph(glyph);
        return false;
    }
    auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    out.left = bitmapGlyph->left;
    out.top = bitmapGlyph->top;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.alpha.assign(static_cast<size_t>(out.width * out.height), 0.f);
    for (int row = 0; row < out.height; ++row) {
        // Rows are stepped by pitch, not by width, because they can be padded.
        const unsigned char* line = bitmap.buffer + row * bitmap.pitch;
        for (int column = 0; column < out.width; ++column) {
            float value;
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
                // Mono bitmaps pack eight pixels into a byte, leftmost in the highest bit: column
                // 10 is bit 5 of byte 1.
                value = ((line[column >> 3] >> (7 - (column & 7))) & 1) ? 1.f : 0.f;
            } else {
                value = line[column] / 255.f;
            }
            out.alpha[static_cast<size_t>(row * out.width + column)] = value;
        }
    }
    FT_Done_Glyph(glyph);
    return true;
}

// A repeatable per-pixel value in [0, 1): the same glyph always gets the same grain.
float grain(std::uint32_t code, int x, int y) {
    // Unsigned arithmetic wraps by definition, so the hash is the same on every platform. The code
    // takes part so that different glyphs get different grain.
    std::uint32_t h =
        code * 0x9E3779B1u ^ static_cast<std::uint32_t>(x) * 0x85EBCA77u ^ static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // 24 bits fit a float exactly, so the largest value stays below 1.
    return (h & 0xFFFFFF) / 16777216.f;
}

// Opacity factor for one chalk pixel. The coarse value is shared by blocks of 3 x 3 pixels, so
// about 6 in 100 blocks fade to 0.35 as a whole; elsewhere the fine value varies the factor from
// 0.72 to about 1. The shifted code gives the blocks a different pattern from the fine grain.
float chalkAlpha(std::uint32_t code, int x, int y) {
    float fine = grain(code, x, y);
    float coarse = grain(code + 7919u, x / 3, y / 3);
    if (coarse < 0.06f) return 0.35f;  // a skip where the chalk missed the board
    return 0.72f + 0.28f * fine;
}

Colour mix(const Colour& a, const Colour& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Clamps before rounding, so the cast cannot wrap: 0.5 becomes 128 and 1.2 becomes 255.
std::uint8_t byte(double value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0)); }

// The three deleters let unique_ptr release FreeType objects on every return path of bakeFont.
struct Releaser {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceReleaser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
struct StrokerReleaser {
    void operator()(FT_Stroker stroker) const { FT_Stroker_Done(stroker); }
};

}  // namespace

bool bakeFont(const FontStyle& style, const std::vector<std::uint32_t>& codes, BakedFont& out, std::string& error) {
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary)) {
        error = "FreeType does not start";
        return false;
    }
    // Declared before the face and the stroker so that it is destroyed after them; both must be
    // released while the library is still alive.
    std::unique_ptr<FT_LibraryRec_, Releaser> library(rawLibrary);
    FT_Face rawFace = nullptr;
    if (FT_New_Face(rawLibrary, style.faceFile.c_str(), 0, &rawFace)) {
        error = "the font face " + style.faceFile + " is missing or broken; install " +
                faces::packageOf(style.faceFile.c_str()) + " (scripts/packages.txt)";
        return false;
    }
    std::unique_ptr<FT_FaceRec_, FaceReleaser> face(rawFace);

    const bool pixel = style.finish == Finish::pixel;
    // The descender is negative below the baseline, so this is the full height in font units. With
    // ascender 1000, descender -250 and 1000 units per em, a line of 25 pixels gives 25 * 0.8 = 20
    // pixels per em.
    const double units = rawFace->ascender - rawFace->descender;
    const double emPerLine = rawFace->units_per_EM / units;
    int ppem = std::max(4, static_cast<int>(std::lround(style.lineHeight * emPerLine)));
    // With a grid of 16, a size of 22 snaps to 16 and a size of 25 to 32; it never drops below one
    // grid.
    if (style.designGrid > 0) {
        // One design dot per pixel (or a whole number of them) keeps a pixel face crisp.
        ppem = std::max(1, static_cast<int>(std::lround(double(ppem) / style.designGrid))) * style.designGrid;
    }
    if (FT_Set_Pixel_Sizes(rawFace, 0, static_cast<FT_UInt>(ppem))) {
        error = "the face " + style.faceFile + " cannot be sized";
        return false;
    }
    out.faceName = std::string(rawFace->family_name ? rawFace->family_name : "font");
    out.pixelSize = ppem;
    out.lineHeight = style.lineHeight;
    out.bold = (rawFace->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    // The ascender takes its share of the line; the rest is below the baseline.
    const double ascender = rawFace->ascender * ppem / static_cast<double>(rawFace->units_per_EM);
    // Distance from the top of the line to the baseline; every yOffset is measured with it.
    out.base = static_cast<int>(std::lround(ascender));

    std::unique_ptr<FT_StrokerRec_, StrokerReleaser> stroker;
    if (style.border > 0) {
        FT_Stroker rawStroker = nullptr;
        if (FT_Stroker_New(rawLibrary, &rawStroker)) {
            error = "FreeType has no stroker";
            return false;
        }
        stroker.reset(rawStroker);
        // The radius is in 1/64 pixel, so a border of 2.5 is passed as 160.
        FT_Stroker_Set(rawStroker, static_cast<FT_Fixed>(std::lround(style.border * 64)), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
    }

    // Embedded bitmaps are refused because only outlines can be stroked. The hinting target
    // matches the render mode used later.
    const FT_Int32 loadFlags = FT_LOAD_NO_BITMAP | (pixel ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_LIGHT);
    const int borderAdvance = static_cast<int>(std::lround(style.border));
    out.glyphs.clear();
    for (std::uint32_t code : codes) {
        FT_UInt index = FT_Get_Char_Index(rawFace, code);
        // Printable ASCII must be complete or the whole font fails; other codes are skipped, so
        // the glyph list can be shorter than codes.
        const bool required = code >= 32 && code <= 126;
        if (index == 0) {
            if (required) {
                error = style.faceFile + " has no glyph for '" + std::string(1, static_cast<char>(code)) + "'";
                return false;
            }
            continue;
        }
        if (FT_Load_Glyph(rawFace, index, loadFlags)) {
            if (required) {
                error = style.faceFile + " cannot load a glyph";
                return false;
            }
            continue;
        }
        Glyph glyph;
        glyph.code = code;
        // Advances are in 1/64 pixel and adding 32 rounds: 680 gives 11. The border widens the
        // step once, to make room for the outline between neighbours.
        glyph.xAdvance = static_cast<int>((rawFace->glyph->advance.x + 32) >> 6) + borderAdvance;

        FT_Glyph outline = nullptr;
        if (FT_Get_Glyph(rawFace->glyph, &outline)) continue;
        Coverage fill, edge;
        FT_Glyph edgeOutline = nullptr;
        // The border works on a copy, because stroking replaces its glyph and rendering the fill
        // consumes the original.
        if (stroker && outline->format == FT_GLYPH_FORMAT_OUTLINE && !FT_Glyph_Copy(outline, &edgeOutline)) {
            // The zero asks for the outer border and the one frees the source on success. When
            // stroking fails, the copy is still owned here and is released; the glyph then goes on
            // without a border.
            if (FT_Glyph_StrokeBorder(&edgeOutline, stroker.get(), 0, 1)) {
                FT_Done_Glyph(edgeOutline);
            } else if (!render(edgeOutline, false, edge)) {
                edge = Coverage{};
            }
        }
        if (!render(outline, pixel, fill)) continue;

        // The picture covers both shapes. A fill from 1 to 9 and an edge from -2 to 12 give left
        // -2 and width 14.
        int left = fill.left, top = fill.top;
        int right = fill.left + fill.width, bottom = fill.top - fill.height;
        if (edge.width > 0) {
            left = std::min(left, edge.left);
            top = std::max(top, edge.top);
            right = std::max(right, edge.left + edge.width);
            bottom = std::min(bottom, edge.top - edge.height);
        }
        const int width = std::max(0, right - left), height = std::max(0, top - bottom);
        glyph.width = width;
        glyph.height = height;
        glyph.xOffset = left;
        // Turns the height above the baseline into a distance from the line's top: base 20 and top
        // 14 give 6.
        glyph.yOffset = out.base - top;
        glyph.rgba.assign(static_cast<size_t>(glyph.width * glyph.height * 4), 0);
        for (int row = 0; row < glyph.height; ++row) {
            const int y = top - row;  // baseline-relative, y up
            // The gradient runs over the whole line, not over each glyph, so letters of different
            // heights match in colour. Half a pixel is added to sample the row's centre: offset 6,
            // row 4 and line height 25 give 0.42. Ink outside the line takes the nearest end
            // colour.
            const double t = std::clamp((glyph.yOffset + row + 0.5) / style.lineHeight, 0.0, 1.0);
            const Colour fillColour = mix(style.top, style.bottom, t);
            for (int column = 0; column < glyph.width; ++column) {
                const int x = left + column;
                float fillAlpha = fill.at(x, y);
                if (style.finish == Finish::chalk && fillAlpha > 0.f) {
                    fillAlpha *= chalkAlpha(code, column, row);
                }
                const float edgeAlpha = edge.width > 0 ? edge.at(x, y) : 0.f;
                // The fill lies over the border, which shows only where the fill is not opaque.
                // Fill 0.6 over edge 1 gives alpha 1 with an edge share of 0.4.
                const double alpha = fillAlpha + edgeAlpha * (1.0 - fillAlpha);
                // Leaves the pixel fully zero and keeps the next line from dividing by zero.
                if (alpha <= 0.0) continue;
                const double edgeShare = edgeAlpha * (1.0 - fillAlpha) / alpha;
                const Colour colour = mix(fillColour, style.borderColour, edgeShare);
                // The colour is stored without multiplying it by alpha; pagePng does that when it
                // copies the glyph.
                std::uint8_t* pixelOut = &glyph.rgba[static_cast<size_t>((row * glyph.width + column) * 4)];
                pixelOut[0] = byte(colour.r);
                pixelOut[1] = byte(colour.g);
                pixelOut[2] = byte(colour.b);
                pixelOut[3] = byte(alpha);
            }
        }
        out.glyphs.push_back(std::move(glyph));
    }

    out.kernings.clear();
    if (FT_HAS_KERNING(rawFace)) {
        // Tries each ordered pair of visible ASCII characters, 94 * 94 in all; the space and the
        // Latin-1 letters get no kerning.
        for (std::uint32_t first = 33; first <= 126; ++first) {
            for (std::uint32_t second = 33; second <= 126; ++second) {
                FT_Vector delta{};
                if (FT_Get_Kerning(rawFace, FT_Get_Char_Index(rawFace, first), FT_Get_Char_Index(rawFace, second),
                                   FT_KERNING_DEFAULT, &delta)) {
                    continue;
                }
                // Rounds from 1/64 pixel: -50 becomes -1, while -20 becomes 0 and is left out to
                // keep the table short.
                const int amount = static_cast<int>((delta.x + 32) >> 6);
                if (amount != 0) out.kernings.push_back({first, second, amount});
            }
        }
    }
    return true;
}

}  // namespace fonts
