/*
 * Blends a node's colour from the one captured in startWithTarget, computing each update from that
 * capture and not from the previous result, so rounding does not build up. TintTo heads for a
 * fixed colour, TintBy for an offset from the start.
 */
#include "engine/actions/TintActions.h"

#include "engine/actions/ColorMath.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

namespace engine {

TintTo* TintTo::create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return create(duration, Color3B{red, green, blue});
}

TintTo* TintTo::create(float duration, Color3B color) { return createObject<TintTo>(duration, color); }

bool TintTo::init(float duration, Color3B color) {
    to_ = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    // The byte channels are promoted to int before the subtraction, so a falling channel gives a
    // negative difference instead of wrapping: from 200 to 100 at t = 0.25 gives 200 - 25 = 175.
    target_->setColor(Color3B{colorByte(from_.r + (to_.r - from_.r) * t), colorByte(from_.g + (to_.g - from_.g) * t),
                              colorByte(from_.b + (to_.b - from_.b) * t)});
}

TintTo* TintTo::clone() const { return create(duration_, to_); }

TintTo* TintTo::reverse() const {
    log("TintTo::reverse: not supported");
    return nullptr;
}

TintBy* TintBy::create(float duration, int deltaRed, int deltaGreen, int deltaBlue) {
    return createObject<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

bool TintBy::init(float duration, int deltaRed, int deltaGreen, int deltaBlue) {
    deltaR_ = deltaRed;
    deltaG_ = deltaGreen;
    deltaB_ = deltaBlue;
    return initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintBy::update(float t) {
    if (!target_) return;
    // The sum can leave the byte range before colorByte converts it: 250 with a delta of 40 is
    // already 270 at t = 0.5.
    target_->setColor(
        Color3B{colorByte(from_.r + deltaR_ * t), colorByte(from_.g + deltaG_ * t), colorByte(from_.b + deltaB_ * t)});
}

TintBy* TintBy::clone() const { return create(duration_, deltaR_, deltaG_, deltaB_); }

TintBy* TintBy::reverse() const { return create(duration_, -deltaR_, -deltaG_, -deltaB_); }

}  // namespace engine
