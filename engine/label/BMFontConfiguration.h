#pragma once
// A bitmap font in the BMFont text format: the line metrics, the page images and, per character,
// its rectangle on a page (pixels, origin top left), its offsets and advance; plus kerning pairs.
// Configurations are cached per file, so every label of a font shares one.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct BMFontChar {
    char32_t id = 0;
    Rect rect;  // on the page, in pixels, origin top left
    int xOffset = 0;
    int yOffset = 0;  // from the top of the line down to the top of the rectangle
    int xAdvance = 0;
    int page = 0;
};

class BMFontConfiguration : public Ref {
public:
    /// The configuration of a .fnt asset, parsed on first use. A missing or broken file gives nullptr
    /// and one log line naming it.
    static BMFontConfiguration* create(const std::string& fntFile);
    /// Parses text as if read from fntFile (page files are relative to its folder); nullptr and a
    /// log line when the text is not a usable font. Not cached.
    static BMFontConfiguration* createWithText(const std::string& text, const std::string& fntFile);
    /// Forgets the cached configurations (labels that use one keep it alive).
    static void purgeCache();

    const std::string& fntFile() const { return fntFile_; }
    const std::string& faceName() const { return faceName_; }
    int fontSize() const { return fontSize_; }
    int lineHeight() const { return lineHeight_; }
    int base() const { return base_; }
    int scaleW() const { return scaleW_; }
    int scaleH() const { return scaleH_; }
    /// Asset paths of the page images, by page id.
    const std::vector<std::string>& pages() const { return pages_; }

    /// The character, or nullptr when the font does not have it.
    const BMFontChar* character(char32_t id) const;
    std::size_t characterCount() const { return chars_.size(); }
    /// The extra advance between the two characters (0 without a kerning pair).
    int kerning(char32_t first, char32_t second) const;

private:
    template <class T, class... Args>
    friend T* createObject(Args&&... args);
    BMFontConfiguration() = default;
    bool init(const std::string& text, const std::string& fntFile);
    /// An empty string when the text is usable, otherwise what is wrong with it.
    std::string parse(const std::string& text);

    std::string fntFile_;
    std::string faceName_;
    int fontSize_ = 0;
    int lineHeight_ = 0;
    int base_ = 0;
    int scaleW_ = 0;
    int scaleH_ = 0;
    std::vector<std::string> pages_;
    std::unordered_map<char32_t, BMFontChar> chars_;
    std::unordered_map<unsigned long long, int> kernings_;
};

}  // namespace engine
