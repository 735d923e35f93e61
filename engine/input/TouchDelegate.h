#pragma once
// What receives touches from the touch dispatcher. A targeted delegate sees one touch at a time and
// claims it by returning true from onTouchBegan; it then gets that touch's moves and end. A standard
// delegate sees every unswallowed touch of an event at once.

#include <vector>

namespace engine {

class Touch;

class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    virtual bool onTouchBegan(Touch*) { return false; }
    virtual void onTouchMoved(Touch*) {}
    virtual void onTouchEnded(Touch*) {}
    virtual void onTouchCancelled(Touch*) {}

    virtual void onTouchesBegan(const std::vector<Touch*>&) {}
    virtual void onTouchesMoved(const std::vector<Touch*>&) {}
    virtual void onTouchesEnded(const std::vector<Touch*>&) {}
    virtual void onTouchesCancelled(const std::vector<Touch*>&) {}
};

}  // namespace engine
