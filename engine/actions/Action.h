#pragma once
// Actions change a node over time, stepped by the action manager off the director's clock, with the
// classic engine's semantics: an interval action of duration d gets update(t) with t going from 0 to
// exactly 1 (the last step clamps it), an instant action acts once on its first step.

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    /// Called by the action manager when the action starts on a node.
    virtual void startWithTarget(Node* target);
    /// Called when the action finishes or is stopped; the target is cleared.
    virtual void stop();
    /// One frame of dt seconds.
    virtual void step(float dt) = 0;
    /// The action at time t in 0..1.
    virtual void update(float t);
    virtual bool isDone() const = 0;
    /// A fresh copy that can run on another node (actions are not shared between running nodes).
    virtual Action* clone() const = 0;

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTarget(Node* target) { target_ = target; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

/// An action with a duration (instant actions have 0).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    /// The action that undoes this one (reverse of a "by" action, etc.).
    virtual FiniteTimeAction* reverse() const = 0;
    FiniteTimeAction* clone() const override = 0;

protected:
    float duration_ = 0;
};

/// Runs over a duration: elapsed time accumulates and update() gets elapsed / duration, clamped.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return elapsed_ >= duration_; }
    float getElapsed() const { return elapsed_; }
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

protected:
    float elapsed_ = 0;
    bool firstTick_ = true;
};

/// Acts once, at its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void step(float dt) override;
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;

protected:
    bool done_ = false;
};

}  // namespace engine
