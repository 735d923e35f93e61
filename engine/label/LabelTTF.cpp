/*
 * Draws a text with SDL_ttf onto one surface and shows the resulting texture as a sprite. The
 * setters store their value and call refresh, which passes shownText to renderText; a subclass can
 * therefore draw something other than the stored text. Rendering opens the font, breaks the text
 * into lines, picks the canvas size from the box or the text, and copies each rendered line to its
 * aligned place.
 */
#include "engine/label/LabelTTF.h"

#include "engine/base/Log.h"
#include "engine/label/SystemFonts.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

int textWidth(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    // An empty text or a failed measurement counts as width 0.
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

/// Splits at "\n" and, with a width, wraps each paragraph at blanks (a word wider than the width
/// stays whole on its own line).
std::vector<std::string> breakLines(TTF_Font* font, const std::string& text, int width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (width <= 0 || textWidth(font, paragraph) <= width) {
            lines.push_back(paragraph);
        } else {
            std::string line;
            std::size_t pos = 0;
            // The position may equal the length after a trailing blank; substr then gives an empty
            // last word and the loop ends.
            while (pos <= paragraph.size()) {
                std::size_t blank = paragraph.find(' ', pos);
                std::string word = paragraph.substr(pos, blank == std::string::npos ? std::string::npos : blank - pos);
                std::string candidate = line.empty() ? word : line + " " + word;
                // With width 50 and 10 per character, "aa bb cc" keeps "aa bb" at exactly 50 and
                // moves "cc" to the next line. An empty line takes any word, which is why an
                // overlong one stays whole.
                if (!line.empty() && textWidth(font, candidate) > width) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                if (blank == std::string::npos) break;
                pos = blank + 1;
            }
            lines.push_back(line);
        }
        if (end == std::string::npos) break;
        // A text ending in "\n" gives one more, empty line, which counts towards the height.
        start = end + 1;
    }
    return lines;
}

}  // namespace

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextAlignment::Center, VerticalTextAlignment::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                           TextAlignment alignment, VerticalTextAlignment verticalAlignment) {
    return createObject<LabelTTF>(text, fontName, fontSize, dimensions, alignment, verticalAlignment);
}

bool LabelTTF::init(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                    TextAlignment alignment, VerticalTextAlignment verticalAlignment) {
    if (!Sprite::init()) return false;
    text_ = text;
    fontName_ = fontName;
    // The file must be resolved before refresh, which opens the font by file and not by name.
    fontFile_ = SystemFonts::fileForName(fontName);
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    alignment_ = alignment;
    verticalAlignment_ = verticalAlignment;
    refresh();
    return true;
}

void LabelTTF::setString(const std::string& text) {
    // An unchanged text skips the redraw, so a subclass whose shown text depends on other state
    // has to call refresh itself.
    if (text == text_) return;
    text_ = text;
    refresh();
}

void LabelTTF::setFontName(const std::string& fontName) {
    if (fontName == fontName_) return;
    fontName_ = fontName;
    fontFile_ = SystemFonts::fileForName(fontName);
    refresh();
}

void LabelTTF::setFontSize(float size) {
    fontSize_ = size;
    refresh();
}

void LabelTTF::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    refresh();
}

void LabelTTF::setHorizontalAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    refresh();
}

void LabelTTF::setVerticalAlignment(VerticalTextAlignment alignment) {
    verticalAlignment_ = alignment;
    refresh();
}

void LabelTTF::renderText(const std::string& shown) {
    // The size is rounded to a whole number and kept at 1 or more: 12.5 becomes 13 and 0.3 becomes
    // 1.
    TTF_Font* font = SystemFonts::open(fontFile_, std::max(1, static_cast<int>(std::lround(fontSize_))));
    const int boxWidth = static_cast<int>(std::lround(dimensions_.width));
    const int boxHeight = static_cast<int>(std::lround(dimensions_.height));
    // Without a font there is no texture, but the sprite keeps the size of the box.
    if (!font) {
        setTexture(nullptr);
        setTextureRect(Rect(0, 0, dimensions_.width, dimensions_.height));
        return;
    }
    const std::vector<std::string> lines = breakLines(font, shown, boxWidth);
    const int lineSkip = TTF_FontLineSkip(font);
    int textWidthMax = 0;
    for (const std::string& line : lines) textWidthMax = std::max(textWidthMax, textWidth(font, line));
    // Each axis is chosen on its own: a box of 200 by 0 is 200 wide and as high as its lines.
    const int width = boxWidth > 0 ? boxWidth : textWidthMax;
    const int textHeight = lineSkip * static_cast<int>(lines.size());
    const int height = boxHeight > 0 ? boxHeight : textHeight;

    Texture* texture = nullptr;
    // When no line has any width there is nothing to draw and the texture stays null, yet the size
    // is still set at the end.
    if (width > 0 && height > 0 && textWidthMax > 0) {
        SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (canvas) {
            // Transparent white instead of transparent black, so filtering at the glyph edges does
            // not mix in a dark colour.
            SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
            int top = 0;
            // For 40 of text in a box of 100, top is 30 when centred and 60 at the bottom. Text
            // higher than the box makes it negative, and the blit clips what lies outside the
            // canvas.
            if (verticalAlignment_ == VerticalTextAlignment::Center) top = (height - textHeight) / 2;
            if (verticalAlignment_ == VerticalTextAlignment::Bottom) top = height - textHeight;
            for (std::size_t n = 0; n < lines.size(); ++n) {
                // Empty lines are not rendered but keep their row, since the row position comes
                // from n.
                if (lines[n].empty()) continue;
                SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, lines[n].c_str(), SDL_Color{255, 255, 255, 255});
                if (!rendered) continue;
                int x = 0;
                if (alignment_ == TextAlignment::Center) x = (width - rendered->w) / 2;
                if (alignment_ == TextAlignment::Right) x = width - rendered->w;
                SDL_Rect place{x, top + lineSkip * static_cast<int>(n), rendered->w, rendered->h};
                // Replaces the canvas pixels, alpha included, instead of blending the line over
                // them.
                SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(rendered, nullptr, canvas, &place);
                SDL_FreeSurface(rendered);
            }
            texture = Texture::createWithSurface(canvas);
            SDL_FreeSurface(canvas);
        }
    }
    setTexture(texture);
    // Set after the texture and also without one, so an empty label still has the height of its
    // line or box.
    setTextureRect(Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
}

}  // namespace engine
