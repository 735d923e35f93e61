/*
 * Builds a sprite on the mask's texture, then has layout() draw the content through that mask. The
 * mask's texture is kept in its own reference, so changeObject can redraw with new content.
 */
#include "game/record/MaskedSprite.h"

#include "engine/base/Log.h"
#include "engine/render/MaskedDraw.h"
#include "engine/render/Texture.h"

MaskedSprite* MaskedSprite::create(engine::Sprite* mask, engine::Sprite* content) {
    return engine::createObject<MaskedSprite>(mask, content);
}

bool MaskedSprite::init(engine::Sprite* mask, engine::Sprite* content) {
    if (!mask || !content || !mask->getTexture()) {
        engine::log("MaskedSprite: no mask or no content");
        return false;
    }
    if (!initWithTexture(mask->getTexture())) return false;
    object_ = content;
    mask_ = mask;
    maskTexture_ = mask->getTexture();
    return layout();
}

bool MaskedSprite::changeObject(engine::Sprite* content) {
    if (!content) return false;
    // Keeps the old content alive while object_ is overwritten, so a failed layout can put it
    // back.
    engine::RefPtr<engine::Sprite> previous = object_;
    object_ = content;
    if (layout()) return true;
    object_ = previous;
    return false;
}

bool MaskedSprite::layout() { return engine::showThroughMask(this, object_.get(), maskTexture_.get()); }
