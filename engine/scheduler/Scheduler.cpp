/*
 * Runs per-frame and timed callbacks for targets and lets those callbacks change the schedule
 * while it is being walked. Each entry is shared between targets_, which finds live entries by
 * target, and a list that update() walks in order. Unscheduling drops an entry from targets_ at
 * once but only marks it in the list through retire(); sweep() erases it later. While updating_ is
 * set sweep() returns early, so list positions hold for the frame, and new update entries wait in
 * pendingUpdates_.
 */
#include "engine/scheduler/Scheduler.h"

#include "engine/actions/ActionManager.h"

#include <algorithm>

namespace engine {

namespace {
/// Keeps a target alive while one of its callbacks runs, so it may remove itself from the tree.
struct KeepAlive {
    Ref* target;
    explicit KeepAlive(Ref* t) : target(t) { target->retain(); }
    ~KeepAlive() { target->release(); }
    // A copy would release the target a second time without having retained it.
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;
};
}  // namespace

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::UpdateEntry* Scheduler::findUpdate(const Ref* target) const {
    auto it = targets_.find(target);
    return it == targets_.end() ? nullptr : it->second.update.get();
}

Scheduler::Timer* Scheduler::findTimer(const Ref* target, const std::string& key) const {
    auto it = targets_.find(target);
    if (it == targets_.end()) return nullptr;
    for (const TimerPtr& timer : it->second.timers)
        if (timer->key == key) return timer.get();
    return nullptr;
}

template <class Entry>
void Scheduler::retire(Entry& entry) {
    entry.removed = true;
    // A callback cannot be destroyed while it runs; the sweep frees that one.
    if (running_ != &entry) entry.callback = nullptr;
    ++retired_;
}

void Scheduler::insertUpdate(UpdatePtr entry) {
    auto at = std::upper_bound(updates_.begin(), updates_.end(), entry, [](const UpdatePtr& a, const UpdatePtr& b) {
        // Order breaks ties, so equal priorities run in the order they were scheduled: with (0,
        // #0), (0, #2) and (5, #1) in the list, a new (0, #3) lands just before the 5.
        return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
    });
    updates_.insert(at, std::move(entry));
}

void Scheduler::scheduleUpdate(Ref* target, Callback callback, int priority, bool paused) {
    if (!target || findUpdate(target)) return;
    auto entry =
        std::make_shared<UpdateEntry>(UpdateEntry{target, priority, nextOrder_++, std::move(callback), paused});
    // Recorded before the entry joins a list, so a callback can find or unschedule it even while
    // it is still pending.
    targets_[target].update = entry;
    // Inserting now would shift the entries under the index loop in update(), which could then run
    // one twice.
    if (updating_)
        pendingUpdates_.push_back(std::move(entry));
    else
        insertUpdate(std::move(entry));
}

void Scheduler::unscheduleUpdate(Ref* target) {
    auto it = targets_.find(target);
    if (it == targets_.end() || !it->second.update) return;
    retire(*it->second.update);
    it->second.update.reset();
    if (it->second.timers.empty()) targets_.erase(it);
    sweep();
}

bool Scheduler::isUpdateScheduled(const Ref* target) const { return findUpdate(target) != nullptr; }

void Scheduler::schedule(Ref* target, const std::string& key, Callback callback, float interval, unsigned repeat,
                         float delay, bool paused) {
    if (!target) return;
    if (Timer* existing = findTimer(target, key)) {
        // The running clock, callback, repeat count and paused flag stay as they were; a shorter
        // interval is measured against the time already elapsed.
        existing->interval = interval;
        return;
    }
    auto timer = std::make_shared<Timer>(Timer{target, key, std::move(callback), interval, repeat, delay, paused});
    targets_[target].timers.push_back(timer);
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(Ref* target, const std::string& key) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    auto& timers = it->second.timers;
    auto found = std::find_if(timers.begin(), timers.end(), [&](const TimerPtr& t) { return t->key == key; });
    if (found == timers.end()) return;
    retire(**found);
    timers.erase(found);
    if (timers.empty() && !it->second.update) targets_.erase(it);
    sweep();
}

bool Scheduler::isScheduled(const Ref* target, const std::string& key) const {
    return findTimer(target, key) != nullptr;
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    if (it->second.update) retire(*it->second.update);
    for (const TimerPtr& timer : it->second.timers) retire(*timer);
    targets_.erase(it);
    sweep();
}

void Scheduler::unscheduleAll() {
    // Retiring touches the entries and not the map, so the iteration stays valid until the clear
    // below.
    for (auto& [target, entries] : targets_) {
        if (entries.update) retire(*entries.update);
        for (const TimerPtr& timer : entries.timers) retire(*timer);
    }
    targets_.clear();
    sweep();
}

void Scheduler::pauseTarget(Ref* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    if (it->second.update) it->second.update->paused = true;
    // A paused timer is not stepped at all, so its elapsed time stands still and carries on from
    // there after resuming.
    for (const TimerPtr& timer : it->second.timers) timer->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    if (it->second.update) it->second.update->paused = false;
    for (const TimerPtr& timer : it->second.timers) timer->paused = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    auto it = targets_.find(target);
    if (it == targets_.end()) return false;
    // The update entry answers for the whole target, or the first timer when there is none,
    // although entries can be scheduled with differing paused flags.
    if (it->second.update) return it->second.update->paused;
    return !it->second.timers.empty() && it->second.timers.front()->paused;
}

void Scheduler::runUpdate(UpdateEntry& entry, float dt) {
    KeepAlive keep(entry.target);
    // Tells retire() to leave this callback intact if it unschedules itself.
    running_ = &entry;
    entry.callback(dt);
    running_ = nullptr;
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
    // The first call after a delay carries the surplus over, later calls start from zero. With
    // delay 0.5 and steps of 0.375, the timer fires at 0.75 and 0.25 already counts towards the
    // interval.
    timer.elapsed = timer.useDelay ? timer.elapsed - timer.delay : 0;
    timer.useDelay = false;
    ++timer.timesExecuted;
    KeepAlive keep(timer.target);
    running_ = &timer;
    // With repeat 2 the third firing makes timesExecuted 3 and ends the timer. It is unscheduled
    // before its last call, so the callback can schedule the same key anew; running_ must be set
    // by then, or retire() would clear the callback about to be called.
    if (timer.repeat != kRepeatForever && timer.timesExecuted > timer.repeat) unschedule(timer.target, timer.key);
    timer.callback(reported);
    running_ = nullptr;
}

void Scheduler::update(float dt) {
    dt *= timeScale_;
    updating_ = true;
    if (actions_) actions_->update(dt);

    // Entries are held by shared pointers so that a callback unscheduling itself stays callable.
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        // The copied pointer keeps the entry alive through its callback, and indexing with a fresh
        // size check each pass lets timers_ grow during the loop.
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
    if (updating_) return;
    // Dead entries are dropped in bulk, so tearing down a big scene stays linear.
    std::size_t size = updates_.size() + timers_.size();
    // Lists under 64 entries are swept at once, larger ones when a quarter is dead or 256 entries
    // are: 400 entries wait for 100 retired, 4000 for 256.
    if (retired_ > 0 && (retired_ * 4 >= size || retired_ >= 256 || size < 64)) {
        std::erase_if(updates_, [](const UpdatePtr& entry) { return entry->removed; });
        std::erase_if(timers_, [](const TimerPtr& timer) { return timer->removed; });
        std::erase_if(pendingUpdates_, [](const UpdatePtr& entry) { return entry->removed; });
        retired_ = 0;
    }
    if (!pendingUpdates_.empty()) {
        std::vector<UpdatePtr> pending;
        pending.swap(pendingUpdates_);
        // An entry may have been retired while pending without the bulk erase above having run, so
        // the flag is checked again here.
        for (UpdatePtr& entry : pending)
            if (!entry->removed) insertUpdate(std::move(entry));
    }
}

}  // namespace engine
