#pragma once
// Blinks a node `times` times over the duration: hidden in the first half of each blink, shown in the
// second. When it ends or is stopped by its sequence, the node gets back the visibility it had at
// the start.

#include "engine/actions/Action.h"

namespace engine {

class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned times);
    bool init(float duration, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Blink* clone() const override;
    /// Blinking backwards looks the same.
    Blink* reverse() const override;

private:
    unsigned times_ = 1;
    bool originalVisible_ = true;
};

}  // namespace engine
