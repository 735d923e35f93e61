#pragma once
// A text label in a system font, drawn by SDL_ttf into a texture that the label shows as a sprite;
// the texture is drawn again whenever the text or the font changes. The text is drawn white, so the
// colour tints it. Lines break at "\n"; with dimensions of a width, lines also wrap at words and line
// up inside that width by the alignment (and inside the height by the vertical alignment). Without
// dimensions the content size is the text's size.

#include "engine/label/TextAlignment.h"
#include "engine/nodes/LabelProtocol.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture.h"  // Sprite holds its texture by RefPtr: subclasses need the type

#include <string>

namespace engine {

class LabelTTF : public Sprite, public LabelProtocol {
public:
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                            TextAlignment alignment,
                            VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top);
    using Sprite::init;
    bool init(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
              TextAlignment alignment, VerticalTextAlignment verticalAlignment);
    std::string className() const override { return "LabelTTF"; }

    void setString(const std::string& text) override;
    const std::string& getString() const override { return text_; }
    /// The font name as given ("Helvetica"), not the file it maps to.
    const std::string& getFontName() const override { return fontName_; }
    /// The font file the name maps to.
    const std::string& fontFile() const { return fontFile_; }

    void setFontName(const std::string& fontName);
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setDimensions(Size dimensions);
    Size getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment getHorizontalAlignment() const { return alignment_; }
    void setVerticalAlignment(VerticalTextAlignment alignment);
    VerticalTextAlignment getVerticalAlignment() const { return verticalAlignment_; }

protected:
    LabelTTF() = default;
    template <class T, class... Args>
    friend T* createObject(Args&&... args);

    /// The text drawn: the label's own text (a text field shows its placeholder instead).
    void renderText(const std::string& shown);
    virtual std::string shownText() const { return text_; }
    void refresh() { renderText(shownText()); }

    std::string text_;

private:
    std::string fontName_;
    std::string fontFile_;
    float fontSize_ = 12;
    Size dimensions_;
    TextAlignment alignment_ = TextAlignment::Center;
    VerticalTextAlignment verticalAlignment_ = VerticalTextAlignment::Top;
};

}  // namespace engine
