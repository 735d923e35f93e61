#pragma once
// Calls functions of targets (usually nodes) off the director's clock, once a frame.
// Each frame runs, in this order: the action manager, the every-frame update callbacks by priority
// (lower first) and then order of scheduling, then the timers in order of scheduling.
// Timers keep the classic semantics: a new timer spends its first frame starting its clock; then
// elapsed time accumulates and the timer fires once elapsed >= interval (or >= delay for the first
// call when a delay is given), at most once a frame however big dt is, and the callback receives the
// elapsed time. Callbacks may schedule and unschedule anything, themselves included: an unscheduled
// callback never runs again, an update callback scheduled during a frame starts with the next one.
// The scheduler does not keep its targets alive; a target unschedules itself before it dies (nodes
// do), and it is retained while one of its callbacks runs.

#include "engine/base/Ref.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class ActionManager;

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned kRepeatForever = 0xfffffffe;
    static constexpr int kPrioritySystem = INT_MIN;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// The action manager stepped first in every frame (not owned; nullptr for none).
    void setActionManager(ActionManager* actions) { actions_ = actions; }

    /// One update callback per target; scheduling it again keeps the first.
    void scheduleUpdate(Ref* target, Callback callback, int priority, bool paused);
    void unscheduleUpdate(Ref* target);
    bool isUpdateScheduled(const Ref* target) const;

    /// repeat + 1 calls in all (kRepeatForever: no end). A key already scheduled for the target only
    /// gets the new interval.
    void schedule(Ref* target, const std::string& key, Callback callback, float interval, unsigned repeat, float delay,
                  bool paused);
    void scheduleOnce(Ref* target, const std::string& key, Callback callback, float delay, bool paused) {
        schedule(target, key, std::move(callback), 0, 0, delay, paused);
    }
    void unschedule(Ref* target, const std::string& key);
    bool isScheduled(const Ref* target, const std::string& key) const;

    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    /// A paused target's callbacks are skipped until it is resumed.
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    /// Multiplies every dt (slow motion, fast forward); 1 by default.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    void update(float dt);

private:
    struct UpdateEntry {
        Ref* target;
        int priority;
        std::uint64_t order;
        Callback callback;
        bool paused;
        bool removed = false;
    };
    struct Timer {
        Ref* target;
        std::string key;
        Callback callback;
        float interval;
        unsigned repeat;
        float delay;
        bool paused;
        bool started = false;
        bool useDelay = delay > 0;
        float elapsed = 0;
        unsigned timesExecuted = 0;
        bool removed = false;
    };
    using UpdatePtr = std::shared_ptr<UpdateEntry>;
    using TimerPtr = std::shared_ptr<Timer>;
    /// What one target has scheduled (only live entries).
    struct TargetEntries {
        UpdatePtr update;
        std::vector<TimerPtr> timers;
    };

    UpdateEntry* findUpdate(const Ref* target) const;
    Timer* findTimer(const Ref* target, const std::string& key) const;
    void insertUpdate(UpdatePtr entry);
    void runUpdate(UpdateEntry& entry, float dt);
    void runTimer(Timer& timer, float dt);
    /// Marks an entry dead; it leaves the ordered lists at the next sweep.
    template <class Entry>
    void retire(Entry& entry);
    void sweep();

    ActionManager* actions_ = nullptr;
    std::vector<UpdatePtr> updates_;         // sorted by (priority, order); may hold dead entries
    std::vector<UpdatePtr> pendingUpdates_;  // scheduled during update(), merged after it
    std::vector<TimerPtr> timers_;           // in order of scheduling; may hold dead entries
    std::unordered_map<const Ref*, TargetEntries> targets_;
    const void* running_ = nullptr;  // the entry whose callback runs now
    std::uint64_t nextOrder_ = 0;
    std::size_t retired_ = 0;  // dead entries still in the lists
    float timeScale_ = 1;
    bool updating_ = false;
};

}  // namespace engine
