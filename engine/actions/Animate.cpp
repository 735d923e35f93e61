#include "engine/actions/Animate.h"

#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrame.h"

#include <cmath>

namespace engine {

Animate* Animate::create(Animation* animation) { return createObject<Animate>(animation); }

bool Animate::init(Animation* animation) {
    if (!animation) {
        log("Animate: no animation");
        return false;
    }
    animation_ = animation;
    initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
    frameStarts_.clear();
    float unitsBefore = 0, totalUnits = animation->getTotalDelayUnits();
    for (const Animation::Frame& frame : animation->getFrames()) {
        frameStarts_.push_back(totalUnits > 0 ? unitsBefore / totalUnits : 0.0f);
        unitsBefore += frame.delayUnits;
    }
    return true;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    if (!sprite_) log("Animate: the target is not a sprite");
    originalFrame_ = (sprite_ && animation_->getRestoreOriginalFrame()) ? sprite_->displayFrame() : nullptr;
    nextFrame_ = 0;
    executedLoops_ = 0;
}

void Animate::stop() {
    if (sprite_ && originalFrame_) sprite_->setDisplayFrame(originalFrame_.get());
    originalFrame_.reset();
    sprite_ = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    if (!sprite_) return;
    if (t < 1) {
        t *= static_cast<float>(animation_->getLoops());
        auto loop = static_cast<unsigned>(t);
        if (loop > executedLoops_) {
            nextFrame_ = 0;
            executedLoops_ = loop;
        }
        t = std::fmod(t, 1.0f);
    }
    const auto& frames = animation_->getFrames();
    for (; nextFrame_ < frames.size() && frameStarts_[nextFrame_] <= t; ++nextFrame_)
        sprite_->setDisplayFrame(frames[nextFrame_].spriteFrame.get());
}

Animate* Animate::clone() const { return create(animation_.get()); }

Animate* Animate::reverse() const {
    Animation* reversed = Animation::create();
    const auto& frames = animation_->getFrames();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        reversed->addSpriteFrame(it->spriteFrame.get(), it->delayUnits);
    reversed->setDelayPerUnit(animation_->getDelayPerUnit());
    reversed->setLoops(animation_->getLoops());
    reversed->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(reversed);
}

}  // namespace engine
