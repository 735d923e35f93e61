/*
 * Sets a node's opacity on each step, as a linear function of t put through colorByte. FadeIn and
 * FadeOut hold no state beyond their duration and reverse into each other. FadeTo has to be
 * started before it steps, since that is when it reads from_.
 */
#include "engine/actions/FadeActions.h"

#include "engine/actions/ColorMath.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

namespace engine {

FadeIn* FadeIn::create(float duration) { return createObject<FadeIn>(duration); }

void FadeIn::update(float t) {
    if (target_) target_->setOpacity(colorByte(255 * t));
}

FadeIn* FadeIn::clone() const { return create(duration_); }

ActionInterval* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float duration) { return createObject<FadeOut>(duration); }

void FadeOut::update(float t) {
    if (target_) target_->setOpacity(colorByte(255 * (1 - t)));
}

FadeOut* FadeOut::clone() const { return create(duration_); }

ActionInterval* FadeOut::reverse() const { return FadeIn::create(duration_); }

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) { return createObject<FadeTo>(duration, opacity); }

bool FadeTo::init(float duration, std::uint8_t opacity) {
    to_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read on each start, so a repeated run fades from the opacity the node has by then.
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // The bytes are promoted to int, so the difference may be negative: from 200 to 100, t = 0.5
    // gives 150.
    if (target_) target_->setOpacity(colorByte(from_ + (to_ - from_) * t));
}

FadeTo* FadeTo::clone() const { return create(duration_, to_); }

FadeTo* FadeTo::reverse() const {
    log("FadeTo::reverse: not supported");
    return nullptr;
}

}  // namespace engine
