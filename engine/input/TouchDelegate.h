#pragma once
// What receives touches from the touch dispatcher. A targeted delegate sees one touch at a time and
// claims it by returning true from ccTouchBegan; it then gets that touch's moves and end. A standard
// delegate sees every unswallowed touch of an event at once.

#include <vector>

namespace engine {

class Touch;

class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    virtual bool ccTouchBegan(Touch*) { return false; }
    virtual void ccTouchMoved(Touch*) {}
    virtual void ccTouchEnded(Touch*) {}
    virtual void ccTouchCancelled(Touch*) {}

    virtual void ccTouchesBegan(const std::vector<Touch*>&) {}
    virtual void ccTouchesMoved(const std::vector<Touch*>&) {}
    virtual void ccTouchesEnded(const std::vector<Touch*>&) {}
    virtual void ccTouchesCancelled(const std::vector<Touch*>&) {}
};

}  // namespace engine
