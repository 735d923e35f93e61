#pragma once
// Opacity over time. FadeIn and FadeOut run the whole range (0 to 255, 255 to 0) whatever the node
// shows when they start; FadeTo starts from the opacity the node has when it starts.

#include "engine/actions/Action.h"

#include <cstdint>

namespace engine {

class FadeIn : public ActionInterval {
public:
    static FadeIn* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    void update(float t) override;
    FadeIn* clone() const override;
    ActionInterval* reverse() const override;  // a FadeOut
};

class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    void update(float t) override;
    FadeOut* clone() const override;
    ActionInterval* reverse() const override;  // a FadeIn
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    bool init(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;
    /// A "to" action has no reverse: nullptr, with a log line.
    FadeTo* reverse() const override;

private:
    std::uint8_t to_ = 255;
    std::uint8_t from_ = 255;
};

}  // namespace engine
