// Makes every bitmap font of the pack, "fonts/<name>.fnt" with its page "fonts/<name>.png":
//   fntHelvetica_20, fntHelvetica_22, fntHobo_15, fntHobo_25, fntHobo_25_border, fntHobo_28_yellow,
//   fntHobo_30, fntPixel_25, fntXX_16, fntXX_18, fntXX_20, fntXX_22, fntXX_25, fntXX_32, fntXX_55,
//   fntXX_25_light, fntXX_30_light, fntXX_medium_22, fntXX_border_30, fntXX_border_34,
//   fontChalk_35, game_1_font, game_4_number, game_4_word
// and the system font that labels without a bitmap font draw with:
//   "fonts/DejaVuSans.ttf" (regular) and "fonts/DejaVuSans-Bold.ttf" (bold), copied from DejaVu.
// The number in a font's name is its line height in pixels. Fonts are white so that labels can be
// tinted, except where the name gives a colour.

#include "core/Registry.h"
#include "fonts/BitmapFontFile.h"
#include "fonts/FaceFiles.h"
#include "fonts/FontStyle.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

using fonts::Colour;
using fonts::Finish;
using fonts::FontStyle;
namespace faces = fonts::faces;

constexpr Colour white{1, 1, 1};
constexpr Colour yellowTop{255 / 255.0, 240 / 255.0, 120 / 255.0};
constexpr Colour yellowBottom{255 / 255.0, 196 / 255.0, 36 / 255.0};

FontStyle font(const char* name, const char* face, int lineHeight, double border = 0, Finish finish = Finish::plain) {
    FontStyle style;
    style.path = std::string("fonts/") + name + ".fnt";
    style.faceFile = face;
    style.lineHeight = lineHeight;
    style.top = white;
    style.bottom = white;
    style.border = border;
    style.finish = finish;
    return style;
}

std::vector<FontStyle> fontTable() {
    std::vector<FontStyle> table = {
        //    name                  face               line  border  finish
        font("fntHelvetica_20", faces::grotesque, 20),
        font("fntHelvetica_22", faces::grotesque, 22),
        font("fntHobo_15", faces::roundedBold, 15),
        font("fntHobo_25", faces::roundedBold, 25),
        font("fntHobo_25_border", faces::roundedBold, 25, 2.5),
        font("fntHobo_28_yellow", faces::roundedBold, 28, 1.5),
        font("fntHobo_30", faces::roundedBold, 30),
        font("fntPixel_25", faces::pixel, 25, 0, Finish::pixel),
        font("fntXX_16", faces::uiBold, 16),
        font("fntXX_18", faces::uiBold, 18),
        font("fntXX_20", faces::uiBold, 20),
        font("fntXX_22", faces::uiBold, 22),
        font("fntXX_25", faces::uiBold, 25),
        font("fntXX_32", faces::uiBold, 32),
        font("fntXX_55", faces::uiBold, 55),
        font("fntXX_25_light", faces::uiLight, 25),
        font("fntXX_30_light", faces::uiLight, 30),
        font("fntXX_medium_22", faces::uiMedium, 22),
        font("fntXX_border_30", faces::uiBold, 30, 3),
        font("fntXX_border_34", faces::uiBold, 34, 3),
        font("fontChalk_35", faces::sketch, 35, 0, Finish::chalk),
        font("game_1_font", faces::uiBold, 50),
        font("game_4_number", faces::roundedBold, 30),
        font("game_4_word", faces::roundedBold, 20),
    };
    for (FontStyle& style : table) {
        if (style.path == "fonts/fntHobo_28_yellow.fnt") {
            style.top = yellowTop;
            style.bottom = yellowBottom;
        }
        if (style.finish == Finish::pixel) style.designGrid = 16;
    }
    return table;
}

std::vector<assetgen::FileOutput> copyFace(const char* faceFile, const char* packPath) {
    std::ifstream in(faceFile, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) {
        std::fprintf(stderr, "assetgen: %s: the font face %s is missing; install %s (scripts/packages.txt)\n", packPath,
                     faceFile, faces::packageOf(faceFile));
    }
    return {{packPath, std::move(bytes)}};
}

}  // namespace

ASSETGEN_MODULE(fonts) {
    for (FontStyle& style : fontTable()) {
        assetgen::addFile({style.path, [style] { return fonts::makeBitmapFont(style); }});
    }
    assetgen::addFile({"fonts/DejaVuSans.ttf", [] { return copyFace(faces::systemRegular, "fonts/DejaVuSans.ttf"); }});
    assetgen::addFile(
        {"fonts/DejaVuSans-Bold.ttf", [] { return copyFace(faces::systemBold, "fonts/DejaVuSans-Bold.ttf"); }});
}
