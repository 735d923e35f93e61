#pragma once
// One finger on the screen, in world points (origin bottom left, y up). The touch dispatcher keeps
// one Touch per finger from its touch-down to its touch-up.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Touch : public Ref {
public:
    Touch() = default;

    int getID() const { return id_; }
    Vec2 getLocation() const { return location_; }
    /// Where the finger was at the event before this one (the touch-down point at first).
    Vec2 getPreviousLocation() const { return previous_; }
    /// Where the finger went down.
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }
    /// The location in view coordinates (origin top left, y down, in points), as a phone's view
    /// reports it; Director::convertToGL turns it back into getLocation().
    Vec2 getLocationInView() const;
    Vec2 getPreviousLocationInView() const;

    /// Moves the finger: the current point becomes the previous one (all three are the point at first).
    void setTouchInfo(int id, Vec2 location);

private:
    int id_ = 0;
    Vec2 location_, previous_, start_;
    bool started_ = false;
};

inline void Touch::setTouchInfo(int id, Vec2 location) {
    id_ = id;
    previous_ = started_ ? location_ : location;
    if (!started_) start_ = location;
    location_ = location;
    started_ = true;
}

}  // namespace engine
