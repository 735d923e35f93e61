/*
 * Turns finger ids and points into Touch objects and hands them to the registered delegates. The
 * public touch calls go through inject(), which keeps one Touch per finger in active_, and then
 * dispatch(), which offers each touch to the targeted handlers and passes what is left to the
 * standard ones. While dispatching_ is set, removals only mark handlers and additions wait in
 * pendingAdds_; applyPending() settles both when the outermost dispatch ends.
 */
#include "engine/input/TouchDispatcher.h"

#include "engine/base/Log.h"
#include "engine/input/TouchDelegate.h"

#include <algorithm>

namespace engine {

// One registration. The lists share it with the copies a running dispatch walks, so it outlives
// its removal from a list and its removed flag is seen there at once.
struct TouchDispatcher::Handler {
    TouchDelegate* delegate = nullptr;
    RefPtr<Ref> keeper;  // the delegate itself when it is reference counted
    int priority = 0;
    bool targeted = false;
    bool swallows = false;
    bool removed = false;
    std::vector<Touch*> claimed;  // targeted: touches this delegate took at touch-down
};

TouchDispatcher::TouchDispatcher() = default;
TouchDispatcher::~TouchDispatcher() = default;

// Handlers marked as removed do not count, so a delegate removed during an event can be added
// again in that same event.
bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const {
    for (const auto* list : {&targeted_, &standard_, &pendingAdds_})
        for (const auto& handler : *list)
            if (handler->delegate == delegate && !handler->removed) return true;
    return false;
}

// Keeps the list in ascending priority: with -128, 0, 0, 5 in it, a new 0 goes to index 1, ahead
// of both older zeros.
void TouchDispatcher::add(std::vector<std::shared_ptr<Handler>>& list, std::shared_ptr<Handler> handler) {
    // Before the first handler of the same or a higher priority: the newest of equals goes first.
    auto at =
        std::find_if(list.begin(), list.end(), [&](const auto& other) { return other->priority >= handler->priority; });
    list.insert(at, std::move(handler));
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    if (!delegate || hasDelegate(delegate)) return;
    auto handler = std::make_shared<Handler>();
    handler->delegate = delegate;
    // Null when the delegate is not a Ref; nothing then keeps it alive, so it must be removed
    // before it is destroyed.
    handler->keeper = dynamic_cast<Ref*>(delegate);
    handler->priority = priority;
    if (dispatching_)
        pendingAdds_.push_back(std::move(handler));
    else
        add(standard_, std::move(handler));
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    if (!delegate || hasDelegate(delegate)) return;
    auto handler = std::make_shared<Handler>();
    handler->delegate = delegate;
    handler->keeper = dynamic_cast<Ref*>(delegate);
    handler->priority = priority;
    handler->targeted = true;
    handler->swallows = swallowsTouches;
    if (dispatching_)
        pendingAdds_.push_back(std::move(handler));
    else
        add(targeted_, std::move(handler));
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (!delegate) return;
    for (auto* list : {&targeted_, &standard_, &pendingAdds_})
        for (auto& handler : *list)
            if (handler->delegate == delegate) handler->removed = true;
    // During a dispatch the mark alone stops further calls; the handler is dropped when the
    // outermost dispatch ends.
    if (!dispatching_) applyPending();
}

void TouchDispatcher::removeAllDelegates() {
    for (auto* list : {&targeted_, &standard_, &pendingAdds_})
        for (auto& handler : *list) handler->removed = true;
    if (!dispatching_) applyPending();
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    for (auto* list : {&targeted_, &standard_}) {
        auto it = std::find_if(list->begin(), list->end(),
                               [&](const auto& h) { return h->delegate == delegate && !h->removed; });
        if (it == list->end()) continue;
        // Holds the handler across the erase. Inserting it again places it ahead of others with
        // the same priority, even if its own priority did not change.
        std::shared_ptr<Handler> handler = *it;
        list->erase(it);
        handler->priority = priority;
        add(*list, std::move(handler));
        return;
    }
}

void TouchDispatcher::applyPending() {
    // Removed handlers are dropped (releasing their delegates) only after the lists are consistent.
    std::vector<std::shared_ptr<Handler>> dropped;
    for (auto* list : {&targeted_, &standard_, &pendingAdds_}) {
        for (auto& handler : *list)
            if (handler->removed) dropped.push_back(handler);
        std::erase_if(*list, [](const auto& h) { return h->removed; });
    }
    std::vector<std::shared_ptr<Handler>> adds;
    // Handlers both added and removed within one event were erased above, so they never reach the
    // live lists.
    adds.swap(pendingAdds_);
    for (auto& handler : adds) {
        auto& list = handler->targeted ? targeted_ : standard_;  // read before the handler is moved
        add(list, std::move(handler));
    }
}

void TouchDispatcher::dispatch(Phase phase, const std::vector<Touch*>& touches) {
    if (touches.empty()) return;
    // A callback may inject touches itself; the nested dispatch finds the flag set and leaves the
    // pending changes to the outer one.
    bool outermost = !dispatching_;
    dispatching_ = true;

    std::vector<Touch*> unswallowed = touches;
    // A copy, since setPriority() called from a callback edits the live list at once.
    std::vector<std::shared_ptr<Handler>> targeted = targeted_;
    for (Touch* touch : touches) {
        for (const auto& handler : targeted) {
            if (handler->removed) continue;
            bool claimed = false;
            if (phase == Phase::Began) {
                // A claim without swallowing does not end the search, so several targeted
                // delegates can claim the same touch.
                claimed = handler->delegate->onTouchBegan(touch);
                if (claimed) handler->claimed.push_back(touch);
            } else {
                // After touch-down only the handlers that claimed the touch hear of it; the others
                // are not asked again.
                auto it = std::find(handler->claimed.begin(), handler->claimed.end(), touch);
                if (it != handler->claimed.end()) {
                    claimed = true;
                    // Erased before the callback runs, because the callback could change the
                    // claimed list and leave the iterator invalid.
                    if (phase == Phase::Ended || phase == Phase::Cancelled) handler->claimed.erase(it);
                    if (phase == Phase::Moved) handler->delegate->onTouchMoved(touch);
                    if (phase == Phase::Ended) handler->delegate->onTouchEnded(touch);
                    if (phase == Phase::Cancelled) handler->delegate->onTouchCancelled(touch);
                }
            }
            // Applies in every phase, so a swallowed touch's moves and end are hidden from the
            // standard delegates too. With touches A and B and A swallowed, they receive only B.
            if (claimed && handler->swallows) {
                std::erase(unswallowed, touch);
                break;
            }
        }
    }

    if (!unswallowed.empty()) {
        // Copied after the targeted callbacks have run, so priority changes they made to standard
        // delegates already count for this event.
        std::vector<std::shared_ptr<Handler>> standard = standard_;
        for (const auto& handler : standard) {
            if (handler->removed) continue;
            switch (phase) {
            case Phase::Began: handler->delegate->onTouchesBegan(unswallowed); break;
            case Phase::Moved: handler->delegate->onTouchesMoved(unswallowed); break;
            case Phase::Ended: handler->delegate->onTouchesEnded(unswallowed); break;
            case Phase::Cancelled: handler->delegate->onTouchesCancelled(unswallowed); break;
            }
        }
    }

    if (outermost) {
        dispatching_ = false;
        applyPending();
    }
}

void TouchDispatcher::inject(Phase phase, const std::vector<int>& ids, const std::vector<Vec2>& points) {
    // ids[i] belongs to points[i], so an event with unequal lengths is dropped whole, before any
    // finger changes.
    if (ids.size() != points.size()) {
        log("TouchDispatcher: %zu touch ids but %zu points", ids.size(), points.size());
        return;
    }
    std::vector<RefPtr<Touch>> event;  // held until the event is delivered
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto it =
            std::find_if(active_.begin(), active_.end(), [&](const RefPtr<Touch>& t) { return t->getID() == ids[i]; });
        if (phase == Phase::Began) {
            // Also catches an id repeated within one call, as the first one is already in active_.
            // With ten fingers down an eleventh is skipped, and its moves and end then find no
            // entry and are skipped as well.
            if (it != active_.end() || active_.size() >= kMaxTouches) continue;
            Touch* touch = new Touch();
            touch->setTouchInfo(ids[i], points[i]);
            active_.emplace_back(touch);
            touch->release();  // active_ holds it now
            event.emplace_back(touch);
        } else {
            if (it == active_.end()) continue;
            // Keeps the touch alive after it leaves active_ below. A lifted finger leaves before
            // delivery, so callbacks no longer see it in activeTouchCount().
            RefPtr<Touch> touch = *it;
            touch->setTouchInfo(ids[i], points[i]);
            if (phase == Phase::Ended || phase == Phase::Cancelled) active_.erase(it);
            event.push_back(std::move(touch));
        }
    }
    std::vector<Touch*> touches;
    for (const auto& touch : event) touches.push_back(touch.get());
    // With dispatching off the fingers are still tracked, so their positions are current when it
    // is switched on again.
    if (dispatchEvents_) dispatch(phase, touches);
    if (phase == Phase::Ended || phase == Phase::Cancelled) {
        // A finger that is up is nobody's any more, whether or not its end was delivered.
        for (auto* list : {&targeted_, &standard_, &pendingAdds_})
            for (auto& handler : *list)
                for (Touch* touch : touches) std::erase(handler->claimed, touch);
    }
}

void TouchDispatcher::touchesBegan(const std::vector<int>& ids, const std::vector<Vec2>& points) {
    inject(Phase::Began, ids, points);
}
void TouchDispatcher::touchesMoved(const std::vector<int>& ids, const std::vector<Vec2>& points) {
    inject(Phase::Moved, ids, points);
}
void TouchDispatcher::touchesEnded(const std::vector<int>& ids, const std::vector<Vec2>& points) {
    inject(Phase::Ended, ids, points);
}
void TouchDispatcher::touchesCancelled(const std::vector<int>& ids, const std::vector<Vec2>& points) {
    inject(Phase::Cancelled, ids, points);
}

void TouchDispatcher::cancelAllTouches() {
    // Ids and points are copied first because inject() erases from active_ as it goes. Each finger
    // is cancelled at its current location, so its delta is zero.
    std::vector<int> ids;
    std::vector<Vec2> points;
    for (const auto& touch : active_) {
        ids.push_back(touch->getID());
        points.push_back(touch->getLocation());
    }
    touchesCancelled(ids, points);
}

void TouchDispatcher::reset() {
    active_.clear();
    // Claims are cleared here because removeAllDelegates() only marks the handlers when called
    // during a dispatch, and they would keep pointers to touches just released. Delegates get no
    // cancel call.
    for (auto* list : {&targeted_, &standard_, &pendingAdds_})
        for (auto& handler : *list) handler->claimed.clear();
    removeAllDelegates();
    dispatchEvents_ = true;
}

}  // namespace engine
