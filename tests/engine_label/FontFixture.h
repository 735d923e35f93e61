#pragma once
// A tiny bitmap font written by the tests: line height 10, the letters a and b, a blank, é, and a
// kerning pair a-b of -2, on one 32 x 16 page.

#include "engine/label/BMFontConfiguration.h"
#include "support/TestPaths.h"

#include <SDL.h>

#include <fstream>
#include <string>

namespace label_test {

inline const char* kFixtureFont =
    "info face=\"Fixture\" size=10 bold=0 italic=0\n"
    "common lineHeight=10 base=8 scaleW=32 scaleH=16 pages=1 packed=0\n"
    "page id=0 file=\"fixture.bmp\"\n"
    "chars count=4\n"
    "char id=97   x=0  y=0 width=6 height=6 xoffset=1 yoffset=4  xadvance=8 page=0 chnl=15\n"
    "char id=98   x=8  y=0 width=6 height=8 xoffset=1 yoffset=2  xadvance=8 page=0 chnl=15\n"
    "char id=32   x=0  y=0 width=0 height=0 xoffset=0 yoffset=10 xadvance=4 page=0 chnl=15\n"
    "char id=233  x=16 y=0 width=6 height=9 xoffset=1 yoffset=1  xadvance=8 page=0 chnl=15\n"
    "kernings count=1\n"
    "kerning first=97 second=98 amount=-2\n";

/// Writes the fixture font and its page into dir; returns the .fnt path.
inline std::string writeFixtureFont(const std::string& dir, const std::string& fontText = kFixtureFont) {
    const std::string fnt = dir + "/fixture.fnt";
    std::ofstream(fnt) << fontText;
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(page, nullptr, SDL_MapRGBA(page->format, 255, 255, 255, 255));
    SDL_SaveBMP(page, (dir + "/fixture.bmp").c_str());
    SDL_FreeSurface(page);
    return fnt;
}

}  // namespace label_test
