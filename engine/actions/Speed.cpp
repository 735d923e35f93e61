/*
 * Forwards the action calls to an inner action and multiplies the time step on the way, so the
 * inner duration stays unchanged and still decides when the action is done. At speed 2, a step of
 * 0.5 s advances it by 1 s.
 */
#include "engine/actions/Speed.h"

#include "engine/base/Log.h"

namespace engine {

Speed* Speed::create(ActionInterval* action, float speed) { return createObject<Speed>(action, speed); }

bool Speed::init(ActionInterval* action, float speed) {
    if (!action) {
        log("Speed: null action");
        return false;
    }
    inner_ = action;
    speed_ = speed;
    return true;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

void Speed::step(float dt) { inner_->step(dt * speed_); }

bool Speed::isDone() const { return inner_->isDone(); }

Speed* Speed::clone() const { return create(inner_->clone(), speed_); }

Speed* Speed::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? create(back, speed_) : nullptr;
}

}  // namespace engine
