#include "engine/actions/Composite.h"

#include "engine/actions/DelayTime.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Does nothing; completes a sequence or spawn made of a single action.
class NoAction : public ActionInstant {
public:
    static NoAction* create() { return createObject<NoAction>(); }
    bool init() { return true; }
    void update(float) override { done_ = true; }
    NoAction* clone() const override { return create(); }
    NoAction* reverse() const override { return create(); }
};

/// The actions of a list without the classic trailing nullptr; false for an empty list or a null
/// action inside it.
bool listedActions(const char* what, const std::vector<FiniteTimeAction*>& list,
                   std::vector<FiniteTimeAction*>& actions) {
    actions = list;
    if (!actions.empty() && !actions.back()) actions.pop_back();
    if (actions.empty() || std::find(actions.begin(), actions.end(), nullptr) != actions.end()) {
        log("%s::create: empty list or null action", what);
        return false;
    }
    if (actions.size() == 1) actions.push_back(NoAction::create());
    return true;
}

/// ((a, b), c) ... from the list.
template <class Composite>
Composite* nestPairs(const std::vector<FiniteTimeAction*>& actions) {
    Composite* result = Composite::createWithTwoActions(actions[0], actions[1]);
    for (std::size_t i = 2; result && i < actions.size(); ++i)
        result = Composite::createWithTwoActions(result, actions[i]);
    return result;
}

}  // namespace

// Sequence

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return createObject<Sequence>(first, second);
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& list) {
    std::vector<FiniteTimeAction*> actions;
    if (!listedActions("Sequence", list, actions)) return nullptr;
    return nestPairs<Sequence>(actions);
}

bool Sequence::init(FiniteTimeAction* first, FiniteTimeAction* second) {
    if (!first || !second) {
        log("Sequence: null action");
        return false;
    }
    actions_[0] = first;
    actions_[1] = second;
    initWithDuration(first->getDuration() + second->getDuration());
    split_ = first->getDuration() / duration_;
    return true;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    last_ = -1;
}

void Sequence::stop() {
    if (last_ != -1) actions_[last_]->stop();
    ActionInterval::stop();
}

void Sequence::update(float t) {
    if (!target_) return;
    int found = 0;
    float local = 0;
    if (t < split_) {
        local = split_ != 0 ? t / split_ : 1;
    } else {
        found = 1;
        local = split_ == 1 ? 1 : (t - split_) / (1 - split_);
    }

    if (found == 1) {
        if (last_ == -1) {
            // The first action was skipped over in one step: run it whole.
            actions_[0]->startWithTarget(target_);
            actions_[0]->update(1);
            actions_[0]->stop();
        } else if (last_ == 0) {
            actions_[0]->update(1);
            actions_[0]->stop();
        }
    } else if (last_ == 1) {
        // Time ran backwards (an easing that overshoots below 0): undo the second action.
        actions_[1]->update(0);
        actions_[1]->stop();
    }

    // An instant action reached before stays done.
    if (found == last_ && actions_[found]->isDone()) return;
    if (found != last_) actions_[found]->startWithTarget(target_);
    actions_[found]->update(local);
    last_ = found;
}

Sequence* Sequence::clone() const { return createWithTwoActions(actions_[0]->clone(), actions_[1]->clone()); }

Sequence* Sequence::reverse() const {
    FiniteTimeAction* second = actions_[1]->reverse();
    FiniteTimeAction* first = actions_[0]->reverse();
    if (!first || !second) return nullptr;
    return createWithTwoActions(second, first);
}

// Spawn

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return createObject<Spawn>(first, second);
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& list) {
    std::vector<FiniteTimeAction*> actions;
    if (!listedActions("Spawn", list, actions)) return nullptr;
    return nestPairs<Spawn>(actions);
}

bool Spawn::init(FiniteTimeAction* first, FiniteTimeAction* second) {
    if (!first || !second) {
        log("Spawn: null action");
        return false;
    }
    float d1 = first->getDuration();
    float d2 = second->getDuration();
    initWithDuration(std::max(d1, d2));
    one_ = first;
    two_ = second;
    if (d1 > d2) two_ = Sequence::createWithTwoActions(second, DelayTime::create(d1 - d2));
    if (d2 > d1) one_ = Sequence::createWithTwoActions(first, DelayTime::create(d2 - d1));
    return true;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    one_->startWithTarget(target);
    two_->startWithTarget(target);
}

void Spawn::stop() {
    one_->stop();
    two_->stop();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    // An instant action acts once, at the first update.
    if (!one_->isDone()) one_->update(t);
    if (!two_->isDone()) two_->update(t);
}

Spawn* Spawn::clone() const { return createWithTwoActions(one_->clone(), two_->clone()); }

Spawn* Spawn::reverse() const {
    FiniteTimeAction* one = one_->reverse();
    FiniteTimeAction* two = two_->reverse();
    if (!one || !two) return nullptr;
    return createWithTwoActions(one, two);
}

// Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) { return createObject<Repeat>(action, times); }

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        log("Repeat: null action");
        return false;
    }
    inner_ = action;
    times_ = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    inner_->startWithTarget(target);
}

void Repeat::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void Repeat::finishRun() {
    inner_->update(1);
    inner_->stop();
    ++completed_;
    if (completed_ < times_) inner_->startWithTarget(target_);
}

void Repeat::update(float t) {
    if (!target_) return;
    if (inner_->getDuration() <= 0) {
        while (completed_ < times_) finishRun();
        return;
    }
    float runs = t * static_cast<float>(times_);  // runs elapsed, with the fraction of the current one
    while (completed_ < times_ && runs >= static_cast<float>(completed_ + 1)) finishRun();
    if (completed_ < times_) inner_->update(runs - static_cast<float>(completed_));
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back ? create(back, times_) : nullptr;
}

// RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* action) { return createObject<RepeatForever>(action); }

bool RepeatForever::init(ActionInterval* action) {
    if (!action) {
        log("RepeatForever: null action");
        return false;
    }
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    if (!inner_->isDone() || !target_) return;
    float extra = inner_->getElapsed() - inner_->getDuration();
    inner_->stop();
    inner_->startWithTarget(target_);
    inner_->step(0);  // the first step of a run only shows its start
    inner_->step(extra);
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? create(back) : nullptr;
}

}  // namespace engine
