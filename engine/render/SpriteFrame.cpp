/*
 * Builds frames that each describe a rectangle of a texture. The factories pass their values to
 * createObject, and init stores them unchanged.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, Rect rect) {
    // A plain rectangle counts as untrimmed: no rotation, zero offset, original size equal to the
    // rectangle's.
    return createObject<SpriteFrame>(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize) {
    return createObject<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::create(const std::string& file, Rect rect) {
    Texture* texture = TextureCache::getInstance()->addImage(file);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

bool SpriteFrame::init(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize) {
    // A frame must have a texture, so null is refused before any field changes.
    if (!texture) return false;
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

}  // namespace engine
