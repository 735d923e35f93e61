#pragma once
// Movement over time: straight moves, jumps and cubic Bezier paths.
// The "by" actions move relative to wherever the node is: every step first takes in any change made
// to the position since the action's previous step (by another action or by code), so two MoveBy on
// one node add up. A "to" action is its "by" action with the offset fixed when it starts.

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

/// Shared by the relative movers: the start moves along with outside changes to the position.
class RelativeMove : public ActionInterval {
public:
    void startWithTarget(Node* target) override;

protected:
    /// Puts the node at start + offset, after taking in what moved it since the previous step.
    void placeAt(Vec2 offset);

    Vec2 start_;
    Vec2 previous_;
};

class MoveBy : public RelativeMove {
public:
    static MoveBy* create(float duration, Vec2 delta);
    bool init(float duration, Vec2 delta);
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    Vec2 delta_;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Vec2 position);
    bool init(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;
    /// A "to" action has no reverse: nullptr, with a log line.
    MoveTo* reverse() const override;

private:
    Vec2 end_;
};

/// Moves by delta while bouncing `jumps` parabolic jumps of the given height.
class JumpBy : public RelativeMove {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, unsigned jumps);
    bool init(float duration, Vec2 delta, float height, unsigned jumps);
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

protected:
    Vec2 delta_;
    float height_ = 0;
    unsigned jumps_ = 1;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, Vec2 position, float height, unsigned jumps);
    bool init(float duration, Vec2 position, float height, unsigned jumps);
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;
    /// nullptr, with a log line.
    JumpTo* reverse() const override;

private:
    Vec2 end_;
};

/// A cubic Bezier path from the start through two control points to the end.
struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint1;
    Vec2 controlPoint2;
};

/// The points of the configuration are relative to the node's position at the start.
class BezierBy : public RelativeMove {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);
    void update(float t) override;
    BezierBy* clone() const override;
    /// The same path travelled backwards from its end.
    BezierBy* reverse() const override;

protected:
    BezierConfig config_;
};

/// The points of the configuration are absolute positions in the parent.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    BezierTo* clone() const override;
    /// nullptr, with a log line.
    BezierTo* reverse() const override;

private:
    BezierConfig absolute_;
};

}  // namespace engine
