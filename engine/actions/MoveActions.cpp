/*
 * Moves a node along a straight line, a row of jumps or a Bezier curve. Each update() turns t into
 * an offset from the start and leaves the writing to RelativeMove::placeAt, which tracks the start
 * in start_ and the last position written in previous_. startWithTarget must run first, as it sets
 * both and, for the "to" actions, turns the absolute goal into a relative one.
 */
#include "engine/actions/MoveActions.h"

#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

#include <cmath>

namespace engine {

void RelativeMove::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void RelativeMove::placeAt(Vec2 offset) {
    if (!target_) return;
    // Whatever differs from previous_ was moved by someone else, so the start shifts by it. With
    // start_ 10, previous_ 30 and the node now at 35, the start becomes 15, and an offset of 25
    // puts the node at 40.
    start_ += target_->getPosition() - previous_;
    previous_ = start_ + offset;
    target_->setPosition(previous_);
}

// MoveBy, MoveTo

MoveBy* MoveBy::create(float duration, Vec2 delta) { return createObject<MoveBy>(duration, delta); }

bool MoveBy::init(float duration, Vec2 delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

void MoveBy::update(float t) { placeAt(delta_ * t); }

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }

MoveBy* MoveBy::reverse() const { return create(duration_, -delta_); }

MoveTo* MoveTo::create(float duration, Vec2 position) { return createObject<MoveTo>(duration, position); }

bool MoveTo::init(float duration, Vec2 position) {
    end_ = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Worked out on each start, so a second run aims at end_ from wherever the node is then. A
    // later outside change shifts the start and so the end point as well.
    delta_ = end_ - target->getPosition();
}

MoveTo* MoveTo::clone() const { return create(duration_, end_); }

MoveTo* MoveTo::reverse() const {
    log("MoveTo::reverse: not supported");
    return nullptr;
}

// JumpBy, JumpTo

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, unsigned jumps) {
    return createObject<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, Vec2 delta, float height, unsigned jumps) {
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

void JumpBy::update(float t) {
    // The fraction of the current jump that is done. The lift 4 * phase * (1 - phase) is 0 at
    // take-off and landing and 1 halfway: two jumps of height 50 are at 50 when t = 0.25. At t = 1
    // the phase wraps to 0, so the node lands; 0 jumps give a straight move.
    float phase = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    float lift = height_ * 4 * phase * (1 - phase);
    placeAt(Vec2(delta_.x * t, delta_.y * t + lift));
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }

// Only the path is turned round; the height keeps its sign, so the jumps still go the same way.
JumpBy* JumpBy::reverse() const { return create(duration_, -delta_, height_, jumps_); }

JumpTo* JumpTo::create(float duration, Vec2 position, float height, unsigned jumps) {
    return createObject<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, Vec2 position, float height, unsigned jumps) {
    end_ = position;
    // The delta is only a placeholder until startWithTarget works out the real one.
    return JumpBy::init(duration, Vec2(), height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = end_ - target->getPosition();
}

JumpTo* JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }

JumpTo* JumpTo::reverse() const {
    log("JumpTo::reverse: not supported");
    return nullptr;
}

// BezierBy, BezierTo

namespace {

// Cubic Bernstein weights, which add up to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. At t = 1,
// u is 0 and the result is exactly d.
float bezierAt(float a, float b, float c, float d, float t) {
    float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

}  // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return createObject<BezierBy>(duration, config);
}

bool BezierBy::init(float duration, const BezierConfig& config) {
    config_ = config;
    return initWithDuration(duration);
}

void BezierBy::update(float t) {
    const BezierConfig& c = config_;
    // The first point is 0 because the path is relative to the start.
    placeAt(Vec2(bezierAt(0, c.controlPoint1.x, c.controlPoint2.x, c.endPosition.x, t),
                 bezierAt(0, c.controlPoint1.y, c.controlPoint2.y, c.endPosition.y, t)));
}

BezierBy* BezierBy::clone() const { return create(duration_, config_); }

BezierBy* BezierBy::reverse() const {
    // Seen from the end: the start is at -end, the control points swap.
    BezierConfig back{-config_.endPosition, config_.controlPoint2 - config_.endPosition,
                      config_.controlPoint1 - config_.endPosition};
    // For an end of (100, 0) with control points (20, 50) and (80, 50), the way back ends at
    // (-100, 0) with control points (-20, 50) and (-80, 50).
    return create(duration_, back);
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return createObject<BezierTo>(duration, config);
}

bool BezierTo::init(float duration, const BezierConfig& config) {
    // Kept apart because startWithTarget overwrites config_ with relative points; each start, and
    // each clone, needs the absolute ones.
    absolute_ = config;
    return BezierBy::init(duration, config);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    Vec2 from = target->getPosition();
    config_ =
        BezierConfig{absolute_.endPosition - from, absolute_.controlPoint1 - from, absolute_.controlPoint2 - from};
}

BezierTo* BezierTo::clone() const { return create(duration_, absolute_); }

BezierTo* BezierTo::reverse() const {
    log("BezierTo::reverse: not supported");
    return nullptr;
}

}  // namespace engine
