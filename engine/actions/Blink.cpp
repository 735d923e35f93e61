#include "engine/actions/Blink.h"

#include "engine/nodes/Node.h"

#include <cmath>

namespace engine {

Blink* Blink::create(float duration, unsigned times) { return createObject<Blink>(duration, times); }

bool Blink::init(float duration, unsigned times) {
    times_ = times;
    return initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::stop() {
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (!target_ || times_ == 0 || t >= 1) return;
    float slice = 1.0f / static_cast<float>(times_);
    target_->setVisible(std::fmod(t, slice) > slice / 2);
}

Blink* Blink::clone() const { return create(duration_, times_); }

Blink* Blink::reverse() const { return clone(); }

}  // namespace engine
