/*
 * Produces the two files of a bitmap font from one style. makeBitmapFont bakes the glyphs, packs
 * their sizes onto a page, then builds the text description and the page picture from the same
 * layout. Glyph, size and place belong together by index, so none of the three lists may be
 * reordered or filtered alone.
 */
#include "fonts/BitmapFontFile.h"

#include "fonts/AtlasPacker.h"
#include "fonts/GlyphBaker.h"

#include <cairo.h>

#include <cstdio>
#include <cstring>

namespace fonts {
namespace {

// Empty pixels around each glyph, so that filtered sampling at a glyph's edge does not pick up its
// neighbour. The description reports the same number as its spacing.
constexpr int kPadding = 2;

// Collects the encoded PNG, which Cairo passes on in several pieces.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// Copies each glyph to its place on one transparent page and encodes it. The result is empty when
// the surface cannot be created.
std::vector<std::uint8_t> pagePng(const BakedFont& font, const AtlasLayout& layout) {
    std::vector<std::uint8_t> png;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, layout.width, layout.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return png;
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::memset(data, 0, static_cast<size_t>(stride * layout.height));
    for (size_t i = 0; i < font.glyphs.size(); ++i) {
        const Glyph& glyph = font.glyphs[i];
        const PackedRect& place = layout.places[i];
        for (int row = 0; row < glyph.height; ++row) {
            // The stride counts bytes, so it is applied before the cast; place.x counts pixels, so
            // it is added to the 32-bit pointer after it.
            auto* line = reinterpret_cast<std::uint32_t*>(data + (place.y + row) * stride) + place.x;
            for (int column = 0; column < glyph.width; ++column) {
                const std::uint8_t* p = &glyph.rgba[static_cast<size_t>((row * glyph.width + column) * 4)];
                const std::uint32_t a = p[3];
                // Baked glyphs hold straight colour but Cairo's ARGB32 expects it multiplied by
                // alpha. Adding 127 rounds to nearest: 201 at alpha 128 becomes 101, where plain
                // division would give 100.
                auto premultiply = [a](std::uint32_t c) { return (c * a + 127) / 255; };
                line[column] = a << 24 | premultiply(p[0]) << 16 | premultiply(p[1]) << 8 | premultiply(p[2]);
            }
        }
    }
    // Tells Cairo that the pixels were changed behind its back, so it must come after the last
    // write and before encoding.
    cairo_surface_mark_dirty(surface);
    cairo_surface_write_to_png_stream(surface, appendBytes, &png);
    cairo_surface_destroy(surface);
    return png;
}

std::string describe(const BakedFont& font, const AtlasLayout& layout, const std::string& pageFile) {
    std::string text;
    char line[512];
    std::snprintf(line, sizeof line,
                  "info face=\"%s\" size=%d bold=%d italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 "
                  "aa=1 padding=0,0,0,0 spacing=%d,%d outline=0\n",
                  font.faceName.c_str(), font.pixelSize, font.bold ? 1 : 0, kPadding, kPadding);
    text += line;
    std::snprintf(line, sizeof line,
                  "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0 alphaChnl=0 "
                  "redChnl=0 greenChnl=0 blueChnl=0\n",
                  font.lineHeight, font.base, layout.width, layout.height);
    text += line;
    // The page is named without its folder, because it lies beside the .fnt.
    std::snprintf(line, sizeof line, "page id=0 file=\"%s\"\n", pageFile.c_str());
    text += line;
    std::snprintf(line, sizeof line, "chars count=%zu\n", font.glyphs.size());
    text += line;
    // One line per glyph, including those without ink: a space has no picture, but text still
    // needs its xadvance.
    for (size_t i = 0; i < font.glyphs.size(); ++i) {
        const Glyph& glyph = font.glyphs[i];
        std::snprintf(line, sizeof line,
                      "char id=%-5u x=%-5d y=%-5d width=%-5d height=%-5d xoffset=%-5d yoffset=%-5d "
                      "xadvance=%-5d page=0  chnl=15\n",
                      glyph.code, layout.places[i].x, layout.places[i].y, glyph.width, glyph.height, glyph.xOffset,
                      glyph.yOffset, glyph.xAdvance);
        text += line;
    }
    // A font without kerning pairs gets no kernings section at all, not one with a count of 0.
    if (!font.kernings.empty()) {
        std::snprintf(line, sizeof line, "kernings count=%zu\n", font.kernings.size());
        text += line;
        for (const Kerning& kerning : font.kernings) {
            std::snprintf(line, sizeof line, "kerning first=%u second=%u amount=%d\n", kerning.first, kerning.second,
                          kerning.amount);
            text += line;
        }
    }
    return text;
}

}  // namespace

std::vector<std::uint32_t> packCharacterSet() {
    std::vector<std::uint32_t> codes;
    for (std::uint32_t code = 32; code <= 126; ++code) codes.push_back(code);
    // Starts above the control codes and the no-break space at 0xA0. With the 95 ASCII codes this
    // makes 189 in ascending order; bakeFont drops those of this upper range that the face lacks.
    for (std::uint32_t code = 0xA1; code <= 0xFF; ++code) {
        if (code != 0xAD) codes.push_back(code);  // the soft hyphen never shows
    }
    return codes;
}

std::vector<assetgen::FileOutput> makeBitmapFont(const FontStyle& style) {
    // "fonts/fntXX_22.fnt" gives "fonts/fntXX_22.png" here and "fntXX_22.png" as the page name.
    // Without a slash, rfind returns npos, npos + 1 wraps to 0 and the whole path is kept.
    const std::string pngPath = style.path.substr(0, style.path.rfind('.')) + ".png";
    const std::string pageFile = pngPath.substr(pngPath.rfind('/') + 1);
    BakedFont font;
    std::string error;
    if (!bakeFont(style, packCharacterSet(), font, error)) {
        std::fprintf(stderr, "assetgen: %s: %s\n", style.path.c_str(), error.c_str());
        // Both paths are returned with no bytes, so main reports each file and counts it as a
        // failure.
        return {{style.path, {}}, {pngPath, {}}};
    }
    std::vector<std::pair<int, int>> sizes;
    sizes.reserve(font.glyphs.size());
    for (const Glyph& glyph : font.glyphs) sizes.emplace_back(glyph.width, glyph.height);
    const AtlasLayout layout = packAtlas(sizes, kPadding);
    const std::string text = describe(font, layout, pageFile);
    return {{style.path, std::vector<std::uint8_t>(text.begin(), text.end())}, {pngPath, pagePng(font, layout)}};
}

}  // namespace fonts
