/*
 * Builds frame lists from ready sprite frames, textures or image files. The texture and file
 * routes end in addSpriteFrame, which keeps the running total of delay units in step with the
 * list. Three frames of one unit at 0.1 seconds a unit give a duration of 0.3 seconds.
 */
#include "engine/render/Animation.h"

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

Animation* Animation::create() { return createObject<Animation>(); }

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delay, unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->delayPerUnit_ = delay;
    animation->loops_ = loops;
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame, float delayUnits) {
    // Null frames are skipped and add no delay, so an animation can hold fewer frames than the
    // vector it was made from.
    if (!frame) return;
    frames_.push_back({frame, delayUnits});
    totalDelayUnits_ += delayUnits;
}

bool Animation::addSpriteFrameWithFileName(const std::string& file) {
    Texture* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return false;
    addSpriteFrameWithTexture(
        texture, Rect(0, 0, static_cast<float>(texture->pixelWidth()), static_cast<float>(texture->pixelHeight())));
    return true;
}

void Animation::addSpriteFrameWithTexture(Texture* texture, Rect rect) {
    if (texture) addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

}  // namespace engine
