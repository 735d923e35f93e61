#pragma once
// A text label in a bitmap font (a .fnt file and its page images). Every character is a Sprite
// child tagged with its position in the text (in characters, counting spaces and "\n"), so one can
// colour or move single characters: getChildByTag(3) is the fourth character. Characters the font
// lacks are skipped (no sprite). The label's colour and opacity go to every character when set, and
// setString gives every character the label's colour and opacity again; a colour set on a single
// character stays until then. The content size is the laid-out text; the anchor is the centre.

#include "engine/label/BMFontConfiguration.h"
#include "engine/label/TextAlignment.h"
#include "engine/nodes/LabelProtocol.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture.h"

#include <string>
#include <vector>

namespace engine {

class LabelBMFont : public Node, public LabelProtocol {
public:
    /// nullptr (and a log line) when the font file is missing or broken. width > 0 wraps lines at
    /// word boundaries to that width.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile, float width = 0,
                               TextAlignment alignment = TextAlignment::Left);
    using Node::init;
    bool init(const std::string& text, const std::string& fntFile, float width, TextAlignment alignment);
    std::string className() const override { return "LabelBMFont"; }

    void setString(const std::string& text) override;
    const std::string& getString() const override { return text_; }
    const std::string& getFontName() const override { return fntFile_; }

    /// Switches to another font; false (nothing changed) when it cannot be loaded.
    bool setFntFile(const std::string& fntFile);
    void setWidth(float width);
    float getWidth() const { return width_; }
    void setAlignment(TextAlignment alignment);
    TextAlignment getAlignment() const { return alignment_; }
    BMFontConfiguration* configuration() const { return configuration_.get(); }

    /// The sprite of the character at that position of the text, or nullptr (missing, "\n").
    Sprite* characterSprite(std::size_t index) const;

    void setColor(Color3B color) override;
    void setOpacity(std::uint8_t opacity) override;

protected:
    LabelBMFont() = default;
    template <class T, class... Args>
    friend T* createObject(Args&&... args);

private:
    /// Places the character sprites for the current text, font, width and alignment.
    void layout();

    std::string text_;
    std::string fntFile_;
    float width_ = 0;
    TextAlignment alignment_ = TextAlignment::Left;
    RefPtr<BMFontConfiguration> configuration_;
    std::vector<RefPtr<Texture>> pages_;
    /// Not the label's own when someone removed it from the label.
    Sprite* ownCharacter(std::size_t index) const;

    std::vector<RefPtr<Sprite>> characters_;  // by position in the text
};

}  // namespace engine
