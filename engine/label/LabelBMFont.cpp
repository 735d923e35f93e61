/*
 * Shows a text as one child sprite per character, all cut from the page textures of the font.
 * Every change of text, font, width or alignment stores the new value and then runs the same
 * layout step, which asks the layout code for positions and matches them to the existing sprites
 * by text position. Sprites still in the label are reused, new ones are added and leftovers
 * removed.
 */
#include "engine/label/LabelBMFont.h"

#include "engine/label/BMFontConfiguration.h"
#include "engine/label/BMFontLayout.h"
#include "engine/label/Utf8.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, float width,
                                 TextAlignment alignment) {
    return createObject<LabelBMFont>(text, fntFile, width, alignment);
}

bool LabelBMFont::init(const std::string& text, const std::string& fntFile, float width, TextAlignment alignment) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    // These are stored before the font is set, because setting the font already runs the first
    // layout.
    width_ = width;
    alignment_ = alignment;
    text_ = text;
    return setFntFile(fntFile);
}

bool LabelBMFont::setFntFile(const std::string& fntFile) {
    BMFontConfiguration* configuration = BMFontConfiguration::create(fntFile);
    if (!configuration) return false;
    // Nothing is assigned until the configuration has loaded, so a failure leaves the old font and
    // sprites in place.
    configuration_ = configuration;
    fntFile_ = fntFile;
    pages_.clear();
    for (const std::string& page : configuration->pages())
        pages_.emplace_back(TextureCache::getInstance()->addImage(page));
    layout();
    return true;
}

void LabelBMFont::setString(const std::string& text) {
    text_ = text;
    layout();
}

void LabelBMFont::setWidth(float width) {
    width_ = width;
    layout();
}

void LabelBMFont::setAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    layout();
}

Sprite* LabelBMFont::characterSprite(std::size_t index) const { return ownCharacter(index); }

Sprite* LabelBMFont::ownCharacter(std::size_t index) const {
    if (index >= characters_.size()) return nullptr;
    Sprite* sprite = characters_[index].get();
    // The list still holds a sprite that was taken out of the label; comparing the parent keeps
    // such a sprite from being recoloured, reused or removed.
    return sprite && sprite->getParent() == this ? sprite : nullptr;
}

void LabelBMFont::layout() {
    if (!configuration_) return;
    const std::vector<char32_t> codes = utf8::decode(text_);
    const BMFontLayout placed = layoutBMFontText(*configuration_, codes, width_, alignment_);

    std::vector<RefPtr<Sprite>> previous;
    previous.reserve(characters_.size());
    // Takes over the sprites by position, with null where the label no longer owns one, before the
    // list is resized for the new text.
    for (std::size_t i = 0; i < characters_.size(); ++i) previous.emplace_back(ownCharacter(i));
    characters_.assign(codes.size(), nullptr);
    for (const GlyphPlace& place : placed.glyphs) {
        Texture* page = static_cast<std::size_t>(place.glyph->page) < pages_.size()
                            ? pages_[static_cast<std::size_t>(place.glyph->page)].get()
                            : nullptr;
        RefPtr<Sprite> sprite = place.index < previous.size() ? previous[place.index] : nullptr;
        if (sprite) {
            // Cleared so that whatever remains in this list after the loop is unused. Going from
            // "hello" to "hey" reuses positions 0 to 2 and leaves 3 and 4 to be removed.
            previous[place.index].reset();
            if (sprite->getTexture() != page) sprite->setTexture(page);
        } else {
            sprite = Sprite::create();
            sprite->setTexture(page);
            const int index = static_cast<int>(place.index);
            addChild(sprite, index, index);
        }
        sprite->setTextureRect(place.glyph->rect);
        // Every layout, also one caused by a new width or alignment, overwrites position,
        // visibility, colour and opacity set on single characters.
        sprite->setPosition(place.center);
        sprite->setVisible(true);
        sprite->setColor(getColor());
        sprite->setOpacity(getOpacity());
        characters_[place.index] = sprite;
    }
    for (const RefPtr<Sprite>& unused : previous)
        if (unused) removeChild(unused.get(), true);
    setContentSize(placed.size);
}

void LabelBMFont::setColor(Color3B color) {
    Node::setColor(color);
    for (std::size_t i = 0; i < characters_.size(); ++i)
        if (Sprite* sprite = ownCharacter(i)) sprite->setColor(color);
}

void LabelBMFont::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    for (std::size_t i = 0; i < characters_.size(); ++i)
        if (Sprite* sprite = ownCharacter(i)) sprite->setOpacity(opacity);
}

}  // namespace engine
