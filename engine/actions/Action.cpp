#include "engine/actions/Action.h"

#include <algorithm>
#include <cfloat>

namespace engine {

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() { target_ = nullptr; }

void Action::update(float) {}

bool ActionInterval::initWithDuration(float duration) {
    // A zero or negative duration (game code computes some that fall below zero) takes no time: two
    // steps, t = 0 then t = 1, and it never divides by zero.
    duration_ = duration <= 0 ? FLT_EPSILON : duration;
    elapsed_ = 0;
    firstTick_ = true;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
}

void ActionInterval::step(float dt) {
    // The first step after starting shows the start state; time counts from the next one.
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0;
    } else {
        elapsed_ += dt;
    }
    update(std::max(0.0f, std::min(1.0f, elapsed_ / std::max(duration_, FLT_EPSILON))));
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    done_ = true;
    update(1);
}

}  // namespace engine
