#pragma once
// Actions made of actions: one after another (Sequence), together (Spawn), a number of times
// (Repeat) and without end (RepeatForever).

#include "engine/actions/Action.h"

#include <vector>

namespace engine {

/// Runs the first action, then the second; time splits by their durations. The first always gets
/// its final update(1) before the second starts, also when one frame covers both.
/// A longer list nests as ((a, b), c) ...
class Sequence : public ActionInterval {
public:
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    /// The actions in order; one trailing nullptr is allowed (the classic terminator). nullptr (with a
    /// log line) for an empty list or a null action inside it.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    /// create(a, b, c) or create(a, b, c, nullptr).
    template <class... More>
    static Sequence* create(FiniteTimeAction* first, More... more) {
        return create(std::vector<FiniteTimeAction*>{first, more...});
    }
    bool init(FiniteTimeAction* first, FiniteTimeAction* second);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;
    /// The reversed actions in reverse order; nullptr when one of them has no reverse.
    Sequence* reverse() const override;

private:
    RefPtr<FiniteTimeAction> actions_[2];
    float split_ = 0;  // the share of the duration that belongs to the first action
    int last_ = -1;    // the action updated last, -1 before the first update
};

/// Runs both actions at once; the shorter one is padded with a delay to the longer one's duration.
class Spawn : public ActionInterval {
public:
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    /// As Sequence::create: one trailing nullptr allowed.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... More>
    static Spawn* create(FiniteTimeAction* first, More... more) {
        return create(std::vector<FiniteTimeAction*>{first, more...});
    }
    bool init(FiniteTimeAction* first, FiniteTimeAction* second);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;
    /// nullptr when one of them has no reverse.
    Spawn* reverse() const override;

private:
    RefPtr<FiniteTimeAction> one_;
    RefPtr<FiniteTimeAction> two_;
};

/// Runs an action `times` times, restarting it from the node's state at each end; the last run
/// ends with update(1). An action that takes no time runs all its times at the first update.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Repeat* clone() const override;
    /// nullptr when the action has no reverse.
    Repeat* reverse() const override;
    FiniteTimeAction* getInnerAction() const { return inner_; }

private:
    /// Ends the current run and starts the next one if any is left.
    void finishRun();

    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned completed_ = 0;
};

/// Restarts its action whenever it ends, carrying the time left over into the next run. Never done;
/// not for use inside a Sequence or Spawn.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    /// nullptr when the action has no reverse.
    RepeatForever* reverse() const override;
    ActionInterval* getInnerAction() const { return inner_; }

private:
    RefPtr<ActionInterval> inner_;
};

}  // namespace engine
