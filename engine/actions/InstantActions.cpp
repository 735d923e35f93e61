/*
 * Actions whose whole effect happens in a single update(), which ignores its time argument. Each
 * update sets done_ first and then acts on target_ or calls the stored function. Those that touch
 * the node skip a null target_ but still count as done. clone() and reverse() build new objects
 * from the stored parameters.
 */
#include "engine/actions/InstantActions.h"

#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

#include <utility>

namespace engine {

Show* Show::create() { return createObject<Show>(); }

void Show::update(float) {
    done_ = true;
    if (target_) target_->setVisible(true);
}

Show* Show::clone() const { return create(); }

ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return createObject<Hide>(); }

void Hide::update(float) {
    done_ = true;
    if (target_) target_->setVisible(false);
}

Hide* Hide::clone() const { return create(); }

ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return createObject<ToggleVisibility>(); }

void ToggleVisibility::update(float) {
    done_ = true;
    // Reads the visibility at this moment, not at creation; two toggles cancel out, which is why
    // the reverse is another toggle.
    if (target_) target_->setVisible(!target_->isVisible());
}

ToggleVisibility* ToggleVisibility::clone() const { return create(); }

ToggleVisibility* ToggleVisibility::reverse() const { return create(); }

Place* Place::create(Vec2 position) { return createObject<Place>(position); }

bool Place::init(Vec2 position) {
    position_ = position;
    return true;
}

void Place::update(float) {
    done_ = true;
    if (target_) target_->setPosition(position_);
}

Place* Place::clone() const { return create(position_); }

// The position the node had before is not recorded, so the reverse places it at the same spot
// again.
Place* Place::reverse() const { return create(position_); }

CallFunc* CallFunc::create(std::function<void()> function) { return createObject<CallFunc>(std::move(function)); }

bool CallFunc::init(std::function<void()> function) {
    function_ = std::move(function);
    return true;
}

void CallFunc::update(float) {
    done_ = true;
    // Calling an empty std::function would throw, so an empty one is skipped.
    if (function_) function_();
}

// Copies the std::function with whatever it captured by value; things captured by pointer or
// reference stay shared.
CallFunc* CallFunc::clone() const { return create(function_); }

CallFunc* CallFunc::reverse() const { return create(function_); }

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return createObject<CallFuncN>(std::move(function));
}

bool CallFuncN::init(std::function<void(Node*)> function) {
    function_ = std::move(function);
    return true;
}

void CallFuncN::update(float) {
    done_ = true;
    // The function receives target_ as it is, with no null check made here.
    if (function_) function_(target_);
}

CallFuncN* CallFuncN::clone() const { return create(function_); }

CallFuncN* CallFuncN::reverse() const { return create(function_); }

RemoveSelf* RemoveSelf::create(bool cleanup) { return createObject<RemoveSelf>(cleanup); }

bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}

void RemoveSelf::update(float) {
    done_ = true;
    // done_ is already set, so this object is not touched after the removal, which with clean-up
    // stops the node's actions.
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }

RemoveSelf* RemoveSelf::reverse() const { return create(cleanup_); }

}  // namespace engine
