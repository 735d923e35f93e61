#pragma once
// Rotation over time, in degrees clockwise.

#include "engine/actions/Action.h"

namespace engine {

/// Turns the short way: the start is reduced to within one turn and the turn to -180..180 degrees.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;
    /// A "to" action has no reverse: nullptr, with a log line.
    RotateTo* reverse() const override;

private:
    float end_ = 0;
    float start_ = 0;
    float turn_ = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

private:
    float turn_ = 0;
    float start_ = 0;
};

}  // namespace engine
