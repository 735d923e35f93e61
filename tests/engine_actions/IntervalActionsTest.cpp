/*
 * Checks the values that timed actions and easings give a node at chosen moments, mainly the
 * start, the middle and the end. Tables pair a factory for an action with the expected results,
 * and a loop runs each row on a new node. The first update shows the start and its dt is not
 * counted, so three frames of half the duration land on start, midpoint and end. Whole node states
 * are compared in the main table, so an action that disturbs a property it should leave alone
 * fails too.
 */
#include "ActionTestSupport.h"

#include <cmath>
#include <functional>

using namespace engine;
using namespace action_testing;

namespace {

// Like the helpers below, sets one property and leaves the others at their defaults. A row written
// with it therefore also demands that scale, rotation, opacity, colour and visibility stay as they
// were.
NodeState at(float x, float y) {
    NodeState s;
    s.position = Vec2(x, y);
    return s;
}
NodeState scaled(float sx, float sy) {
    NodeState s;
    s.scaleX = sx;
    s.scaleY = sy;
    return s;
}
NodeState turned(float degrees) {
    NodeState s;
    s.rotation = degrees;
    return s;
}
NodeState withOpacity(int opacity) {
    NodeState s;
    s.opacity = opacity;
    return s;
}
// Takes channels already within a byte, so rows state the clamped values they expect.
NodeState tinted(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    NodeState s;
    s.color = Color3B{r, g, b};
    return s;
}
NodeState shown(bool visible) {
    NodeState s;
    s.visible = visible;
    return s;
}

// An action with the state before it and the states after each of three half-second frames.
// atFirstFrame is separate from start because some actions change the node as soon as they begin:
// FadeIn turns opacity 100 into 0, and Blink hides a visible node.
struct IntervalCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;  // lasting 1 s
    NodeState start, atFirstFrame, atHalf, atEnd;
};

}  // namespace

// Half-way values follow from the start and the end. Opacity and colour drop the fraction, so
// 127.5 becomes 127; TintBy stops at 0 and 255, so 200 + 100 ends at 255. RotateBy keeps whole
// turns, going from 30 by 450 to 480. Blink with two blinks is at the start of its second one at
// half time, thus hidden, and ends with the visibility it found. In the spawn the 0.5 s move is
// already complete at half time.
TEST_F(ActionTest, IntervalActionsRunFromStartThroughMidpointToEnd) {
    // The end point comes first, then the two control points. From (0, 0) the midpoint is x = (3 *
    // 0 + 3 * 100 + 100) / 8 = 50 and y = (3 * 100 + 3 * 100 + 0) / 8 = 75.
    const BezierConfig arch{Vec2(100, 0), Vec2(0, 100), Vec2(100, 100)};
    // The same curve moved by (10, 10), since BezierTo takes positions where BezierBy takes
    // offsets. Started at (10, 10), its midpoint is (60, 85).
    const BezierConfig archFrom10{Vec2(110, 10), Vec2(10, 110), Vec2(110, 110)};
    const IntervalCase cases[] = {
        {"MoveTo", [] { return MoveTo::create(1, Vec2(100, 50)); }, at(10, 10), at(10, 10), at(55, 30), at(100, 50)},
        {"MoveBy", [] { return MoveBy::create(1, Vec2(20, -10)); }, at(10, 10), at(10, 10), at(20, 5), at(30, 0)},
        {"JumpBy two jumps lands between them", [] { return JumpBy::create(1, Vec2(100, 0), 40, 2); }, at(0, 0),
         at(0, 0), at(50, 0), at(100, 0)},
        {"JumpTo one jump is at its top halfway", [] { return JumpTo::create(1, Vec2(100, 20), 30, 1); }, at(0, 0),
         at(0, 0), at(50, 40), at(100, 20)},
        {"BezierBy", [arch] { return BezierBy::create(1, arch); }, at(0, 0), at(0, 0), at(50, 75), at(100, 0)},
        {"BezierTo", [archFrom10] { return BezierTo::create(1, archFrom10); }, at(10, 10), at(10, 10), at(60, 85),
         at(110, 10)},
        {"ScaleTo uniform", [] { return ScaleTo::create(1, 2); }, scaled(1, 1), scaled(1, 1), scaled(1.5f, 1.5f),
         scaled(2, 2)},
        {"ScaleTo per axis", [] { return ScaleTo::create(1, 2, 0.5f); }, scaled(1, 1), scaled(1, 1),
         scaled(1.5f, 0.75f), scaled(2, 0.5f)},
        {"ScaleBy multiplies the start", [] { return ScaleBy::create(1, 3, 0.5f); }, scaled(2, 2), scaled(2, 2),
         scaled(4, 1.5f), scaled(6, 1)},
        {"RotateTo", [] { return RotateTo::create(1, 90); }, turned(0), turned(0), turned(45), turned(90)},
        {"RotateBy adds whole turns", [] { return RotateBy::create(1, 450); }, turned(30), turned(30), turned(255),
         turned(480)},
        {"FadeIn starts from transparent", [] { return FadeIn::create(1); }, withOpacity(100), withOpacity(0),
         withOpacity(127), withOpacity(255)},
        {"FadeOut", [] { return FadeOut::create(1); }, withOpacity(255), withOpacity(255), withOpacity(127),
         withOpacity(0)},
        {"FadeTo reads the start opacity", [] { return FadeTo::create(1, 55); }, withOpacity(155), withOpacity(155),
         withOpacity(105), withOpacity(55)},
        {"TintTo", [] { return TintTo::create(1, 0, 100, 200); }, tinted(255, 255, 255), tinted(255, 255, 255),
         tinted(127, 177, 227), tinted(0, 100, 200)},
        {"TintBy", [] { return TintBy::create(1, -100, 50, 0); }, tinted(200, 200, 200), tinted(200, 200, 200),
         tinted(150, 225, 200), tinted(100, 250, 200)},
        {"TintBy stays within a byte", [] { return TintBy::create(1, 100, -250, 0); }, tinted(200, 200, 200),
         tinted(200, 200, 200), tinted(250, 75, 200), tinted(255, 0, 200)},
        {"Blink hides in the first half of each blink", [] { return Blink::create(1, 2); }, shown(true), shown(false),
         shown(false), shown(true)},
        {"Blink gives back hidden", [] { return Blink::create(1, 2); }, shown(false), shown(false), shown(false),
         shown(false)},
        {"DelayTime changes nothing", [] { return DelayTime::create(1); }, at(3, 4), at(3, 4), at(3, 4), at(3, 4)},
        {"Sequence",
         [] { return Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(0, 10))); },
         at(0, 0), at(0, 0), at(10, 0), at(10, 10)},
        {"Spawn pads the shorter action",
         [] { return Spawn::create(MoveBy::create(1, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(0, 10))); }, at(0, 0),
         at(0, 0), at(5, 10), at(10, 10)},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.25f, Vec2(4, 0)), 4); }, at(0, 0), at(0, 0), at(8, 0),
         at(16, 0)},
    };
    for (const IntervalCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = runningNode();
        // Applied before runAction, because actions such as FadeTo and ScaleBy work from the state
        // they find when they start.
        applyState(node, c.start);
        node->runAction(c.make());
        frame(0.5f);  // the first frame shows the start
        expectState(c.atFirstFrame, node);
        frame(0.5f);
        expectState(c.atHalf, node);
        frame(0.5f);
        expectState(c.atEnd, node);
        // The action has to leave the node in the same frame that reaches its end, not one frame
        // later.
        EXPECT_EQ(0u, node->numberOfRunningActions());
    }
}

// At factor 2 the one-second move is over in 0.5 s, so 0.25 s of frames give half of it. The 0.1 s
// of the first frame is not counted here either.
TEST_F(ActionTest, SpeedScalesTheTimeOfItsAction) {
    Node* node = runningNode();
    node->runAction(Speed::create(MoveBy::create(1, Vec2(10, 0)), 2));
    frame(0.1f);
    frame(0.25f);
    EXPECT_NEAR(5, node->getPositionX(), 1e-4);
    frame(0.25f);
    EXPECT_NEAR(10, node->getPositionX(), 1e-4);
    EXPECT_EQ(0u, node->numberOfRunningActions());
}

// The turn is reduced to at most half a circle: 0 to 270 becomes -90, so half-way is -45. A start
// beyond a full circle is reduced first: 750 counts as 30, and the way to 60 passes 45. For 540
// the turn is exactly 180 and goes in the positive direction; for -720 there is nothing to turn.
TEST_F(ActionTest, RotateToTurnsTheShortWay) {
    struct Case {
        float from, to, atHalf;
    };
    const Case cases[] = {
        {0, 90, 45},   {350, 10, 360},  {10, 350, 0}, {0, 270, -45},
        {750, 60, 45}, {-30, 200, -95}, {0, 540, 90}, {0, -720, 0},
    };
    // The end is compared by direction only, since going from 350 to 10 ends at 370. fmod keeps
    // the sign of its first argument, so negative results are shifted up by 360; a tiny negative
    // error then lands just under 360, which is why both ends of the range count as equal.
    auto sameAngle = [](float a, float b) {
        float d = std::fmod(a - b, 360.0f);
        if (d < 0) d += 360;
        return d < 1e-3f || d > 360 - 1e-3f;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        Node* node = runningNode();
        node->setRotation(c.from);
        node->runAction(RotateTo::create(1, c.to));
        frame(0);
        frame(0.5f);
        EXPECT_NEAR(c.atHalf, node->getRotation(), 1e-3);
        frame(0.5f);
        EXPECT_TRUE(sameAngle(c.to, node->getRotation())) << node->getRotation();
    }
}

namespace {

// An easing and the value it gives at half time. The value may lie outside 0 to 1, as the elastic
// and back curves overshoot.
struct EaseCase {
    const char* name;
    std::function<ActionInterval*(ActionInterval*)> wrap;
    float atHalf;  // eased time at t = 0.5
};

}  // namespace

// The In and Out values of the sine, exponential, elastic, bounce and back curves add up to 1,
// because one mirrors the other. The pair with a rate does not: EaseIn gives 0.5^2 = 0.25 and
// EaseOut 0.5^(1/2) = 0.70711. The InOut curves meet at 0.5.
TEST_F(ActionTest, EasingsKeepTheEndPointsAndReshapeTheMiddle) {
    const EaseCase cases[] = {
        {"EaseIn 2", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 0.25f},
        {"EaseOut 2", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.70711f},
        {"EaseInOut 2", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0.5f},
        {"EaseExponentialIn", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, 0.03030f},
        {"EaseExponentialOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, 0.96970f},
        {"EaseExponentialInOut", [](ActionInterval* a) { return EaseExponentialInOut::create(a); }, 0.5f},
        {"EaseSineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }, 0.29289f},
        {"EaseSineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.70711f},
        {"EaseSineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.5f},
        {"EaseElasticIn", [](ActionInterval* a) { return EaseElasticIn::create(a); }, -0.015625f},
        {"EaseElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 1.015625f},
        {"EaseElasticInOut", [](ActionInterval* a) { return EaseElasticInOut::create(a); }, 0.5f},
        {"EaseBounce adds no easing", [](ActionInterval* a) { return EaseBounce::create(a); }, 0.5f},
        {"EaseBounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); }, 0.234375f},
        {"EaseBounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.765625f},
        {"EaseBounceInOut", [](ActionInterval* a) { return EaseBounceInOut::create(a); }, 0.5f},
        {"EaseBackIn pulls back", [](ActionInterval* a) { return EaseBackIn::create(a); }, -0.087698f},
        {"EaseBackOut overshoots", [](ActionInterval* a) { return EaseBackOut::create(a); }, 1.087698f},
        {"EaseBackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 0.5f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = runningNode();
        // A move of 100 along x makes the position 100 times the eased time, and 2 s puts the
        // half-way point at a frame of 1 s. The wrapper has to keep the inner duration.
        ActionInterval* eased = c.wrap(MoveBy::create(2, Vec2(100, 0)));
        ASSERT_NE(nullptr, eased);
        EXPECT_FLOAT_EQ(2, eased->getDuration());
        node->runAction(eased);
        frame(1);  // the first frame shows the start
        EXPECT_NEAR(0, node->getPositionX(), 0.05);
        frame(1);
        EXPECT_NEAR(100 * c.atHalf, node->getPositionX(), 1e-2);
        frame(1);
        // Exact on purpose: whatever the curve does in the middle, the node must finish on its
        // target with no rounding left over.
        EXPECT_EQ(100, node->getPositionX());
        EXPECT_EQ(0u, node->numberOfRunningActions());
    }
}

// The second half mirrors the first: at 0.75 the value is 1 - 0.5 * 0.5^3 = 0.9375. The half-time
// value of 0.5 is the same for any rate, so only the quarter points show that the rate is applied.
TEST_F(ActionTest, EaseInOutTakesTheRateOnBothHalves) {
    Node* node = runningNode();
    node->runAction(EaseInOut::create(MoveBy::create(1, Vec2(100, 0)), 3));
    frame(0);
    frame(0.25f);
    EXPECT_NEAR(6.25f, node->getPositionX(), 1e-3);  // 0.5 * 0.5^3
    frame(0.5f);
    EXPECT_NEAR(93.75f, node->getPositionX(), 1e-3);
}
