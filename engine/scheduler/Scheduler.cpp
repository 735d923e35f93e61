#include "engine/scheduler/Scheduler.h"

#include "engine/actions/ActionManager.h"

#include <algorithm>

namespace engine {

namespace {
/// Keeps a target alive while one of its callbacks runs, so it may remove itself from the tree.
struct KeepAlive {
    Ref* target;
    explicit KeepAlive(Ref* t) : target(t) {
        if (target) target->retain();
    }
    ~KeepAlive() {
        if (target) target->release();
    }
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;
};
}  // namespace

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::UpdateEntry* Scheduler::findUpdate(const Ref* target) const {
    for (const auto* list : {&updates_, &pendingUpdates_})
        for (const UpdatePtr& entry : *list)
            if (entry->target == target && !entry->removed) return entry.get();
    return nullptr;
}

Scheduler::Timer* Scheduler::findTimer(const Ref* target, const std::string& key) const {
    for (const TimerPtr& timer : timers_)
        if (timer->target == target && !timer->removed && timer->key == key) return timer.get();
    return nullptr;
}

void Scheduler::insertUpdate(UpdatePtr entry) {
    auto at = std::upper_bound(updates_.begin(), updates_.end(), entry, [](const UpdatePtr& a, const UpdatePtr& b) {
        return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
    });
    updates_.insert(at, std::move(entry));
}

void Scheduler::scheduleUpdate(Ref* target, Callback callback, int priority, bool paused) {
    if (!target || findUpdate(target)) return;
    auto entry = std::make_shared<UpdateEntry>(UpdateEntry{target, priority, nextOrder_++, std::move(callback), paused});
    if (updating_)
        pendingUpdates_.push_back(std::move(entry));
    else
        insertUpdate(std::move(entry));
}

void Scheduler::unscheduleUpdate(Ref* target) {
    if (UpdateEntry* entry = findUpdate(target)) {
        entry->removed = true;
        dirty_ = true;
    }
    if (!updating_) sweep();
}

bool Scheduler::isUpdateScheduled(const Ref* target) const { return findUpdate(target) != nullptr; }

void Scheduler::schedule(Ref* target, const std::string& key, Callback callback, float interval,
                         unsigned repeat, float delay, bool paused) {
    if (!target) return;
    if (Timer* existing = findTimer(target, key)) {
        existing->interval = interval;
        return;
    }
    auto timer = std::make_shared<Timer>(Timer{target, key, std::move(callback), interval, repeat, delay, paused});
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(Ref* target, const std::string& key) {
    if (Timer* timer = findTimer(target, key)) {
        timer->removed = true;
        dirty_ = true;
    }
    if (!updating_) sweep();
}

bool Scheduler::isScheduled(const Ref* target, const std::string& key) const { return findTimer(target, key) != nullptr; }

void Scheduler::unscheduleAllForTarget(Ref* target) {
    for (const auto* list : {&updates_, &pendingUpdates_})
        for (const UpdatePtr& entry : *list)
            if (entry->target == target) entry->removed = true;
    for (const TimerPtr& timer : timers_)
        if (timer->target == target) timer->removed = true;
    dirty_ = true;
    if (!updating_) sweep();
}

void Scheduler::unscheduleAll() {
    for (const auto* list : {&updates_, &pendingUpdates_})
        for (const UpdatePtr& entry : *list) entry->removed = true;
    for (const TimerPtr& timer : timers_) timer->removed = true;
    dirty_ = true;
    if (!updating_) sweep();
}

void Scheduler::pauseTarget(Ref* target) {
    for (const auto* list : {&updates_, &pendingUpdates_})
        for (const UpdatePtr& entry : *list)
            if (entry->target == target) entry->paused = true;
    for (const TimerPtr& timer : timers_)
        if (timer->target == target) timer->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    for (const auto* list : {&updates_, &pendingUpdates_})
        for (const UpdatePtr& entry : *list)
            if (entry->target == target) entry->paused = false;
    for (const TimerPtr& timer : timers_)
        if (timer->target == target) timer->paused = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    if (UpdateEntry* entry = findUpdate(target)) return entry->paused;
    for (const TimerPtr& timer : timers_)
        if (timer->target == target && !timer->removed) return timer->paused;
    return false;
}

void Scheduler::runUpdate(UpdateEntry& entry, float dt) {
    KeepAlive keep(entry.target);
    entry.callback(dt);
}

void Scheduler::runTimer(Timer& timer, float dt) {
    if (!timer.started) {
        timer.started = true;
        timer.elapsed = 0;
        timer.timesExecuted = 0;
        return;
    }
    timer.elapsed += dt;
    float threshold = timer.useDelay ? timer.delay : timer.interval;
    if (timer.elapsed < threshold) return;

    float reported = timer.elapsed;
    timer.elapsed = timer.useDelay ? timer.elapsed - timer.delay : 0;
    timer.useDelay = false;
    ++timer.timesExecuted;
    bool last = timer.repeat != kRepeatForever && timer.timesExecuted > timer.repeat;
    if (last) {
        timer.removed = true;
        dirty_ = true;
    }
    KeepAlive keep(timer.target);
    timer.callback(reported);
}

void Scheduler::update(float dt) {
    dt *= timeScale_;
    updating_ = true;
    if (actions_) actions_->update(dt);

    // Entries are held by shared pointers so that a callback unscheduling itself stays callable.
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        UpdatePtr entry = updates_[i];
        if (!entry->removed && !entry->paused) runUpdate(*entry, dt);
    }
    // Timers scheduled by these callbacks are appended and start their clocks this frame.
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        TimerPtr timer = timers_[i];
        if (!timer->removed && !timer->paused) runTimer(*timer, dt);
    }
    updating_ = false;
    sweep();
}

void Scheduler::sweep() {
    if (dirty_) {
        dirty_ = false;
        std::erase_if(updates_, [](const UpdatePtr& entry) { return entry->removed; });
        std::erase_if(timers_, [](const TimerPtr& timer) { return timer->removed; });
        std::erase_if(pendingUpdates_, [](const UpdatePtr& entry) { return entry->removed; });
    }
    if (!updating_ && !pendingUpdates_.empty()) {
        std::vector<UpdatePtr> pending;
        pending.swap(pendingUpdates_);
        for (UpdatePtr& entry : pending) insertUpdate(std::move(entry));
    }
}

}  // namespace engine
