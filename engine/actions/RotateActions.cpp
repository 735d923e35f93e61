/*
 * Turns a node by writing start + turn * t on each update, with both terms fixed in
 * startWithTarget. RotateTo works the turn out from an end angle, while RotateBy is given it and
 * can therefore be negated for a reverse.
 */
#include "engine/actions/RotateActions.h"

#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

#include <cmath>

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) { return createObject<RotateTo>(duration, degrees); }

bool RotateTo::init(float duration, float degrees) {
    end_ = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.0f);
    turn_ = std::fmod(end_ - start_, 360.0f);
    // Both operands lie within one turn, so a single correction is enough. From 350 to 10 the
    // difference is -340, which becomes 20, and the node finishes at 370 rather than 10.
    if (turn_ > 180) turn_ -= 360;
    if (turn_ < -180) turn_ += 360;
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + turn_ * t);
}

RotateTo* RotateTo::clone() const { return create(duration_, end_); }

RotateTo* RotateTo::reverse() const {
    log("RotateTo::reverse: not supported");
    return nullptr;
}

RotateBy* RotateBy::create(float duration, float degrees) { return createObject<RotateBy>(duration, degrees); }

bool RotateBy::init(float duration, float degrees) {
    // Not reduced, so 720 makes two full turns.
    turn_ = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + turn_ * t);
}

RotateBy* RotateBy::clone() const { return create(duration_, turn_); }

RotateBy* RotateBy::reverse() const { return create(duration_, -turn_); }

}  // namespace engine
