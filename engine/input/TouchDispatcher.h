#pragma once
// Delivers touches to delegates. For every touch of an event, targeted delegates are asked first, in
// order of priority (lower first; of equal priorities the one registered last goes first); one that
// claims a touch and swallows stops it there. The touches left go to the standard delegates, in the
// same order. Delegates that are reference counted are retained while registered; delegates added or
// removed while an event is delivered take effect for the next one (a removed one gets nothing more).
// Points are world points (origin bottom left): the window loop and the automation driver convert.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

#include <memory>
#include <vector>

namespace engine {

class TouchDelegate;

class TouchDispatcher {
public:
    /// The priority of engine menus: they get touches before the layers.
    static constexpr int kMenuPriority = -128;
    /// At most this many fingers are tracked at once; further touch-downs are ignored.
    static constexpr std::size_t kMaxTouches = 10;

    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    void setPriority(int priority, TouchDelegate* delegate);
    bool hasDelegate(const TouchDelegate* delegate) const;

    /// When off, every touch event is dropped (transitions switch it off while they run).
    void setDispatchEvents(bool dispatch) { dispatchEvents_ = dispatch; }
    bool isDispatchEvents() const { return dispatchEvents_; }

    // Injection: one event for several fingers (ids and points side by side) or for one finger.
    // A touch-down of a finger already down and moves or ends of unknown fingers are ignored.
    void touchesBegan(const std::vector<int>& ids, const std::vector<Vec2>& points);
    void touchesMoved(const std::vector<int>& ids, const std::vector<Vec2>& points);
    void touchesEnded(const std::vector<int>& ids, const std::vector<Vec2>& points);
    void touchesCancelled(const std::vector<int>& ids, const std::vector<Vec2>& points);
    void touchBegan(int id, Vec2 point) { touchesBegan({id}, {point}); }
    void touchMoved(int id, Vec2 point) { touchesMoved({id}, {point}); }
    void touchEnded(int id, Vec2 point) { touchesEnded({id}, {point}); }
    void touchCancelled(int id, Vec2 point) { touchesCancelled({id}, {point}); }
    /// Cancels every finger that is down (used when the window loses focus or a scene is reset).
    void cancelAllTouches();
    /// The fingers currently down.
    std::size_t activeTouchCount() const { return active_.size(); }

    /// Forgets delegates and fingers (tests, director reset).
    void reset();

    enum class Phase { Began, Moved, Ended, Cancelled };

private:
    struct Handler;
    void add(std::vector<std::shared_ptr<Handler>>& list, std::shared_ptr<Handler> handler);
    void dispatch(Phase phase, const std::vector<Touch*>& touches);
    void inject(Phase phase, const std::vector<int>& ids, const std::vector<Vec2>& points);
    void applyPending();

    std::vector<std::shared_ptr<Handler>> targeted_;
    std::vector<std::shared_ptr<Handler>> standard_;
    std::vector<std::shared_ptr<Handler>> pendingAdds_;
    std::vector<RefPtr<Touch>> active_;
    bool dispatchEvents_ = true;
    bool dispatching_ = false;
};

}  // namespace engine
