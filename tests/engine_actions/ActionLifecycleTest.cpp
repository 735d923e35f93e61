/*
 * Checks actions around the moments they start, stop, wait or end: stops by tag or from a
 * callback, removal of the node in mid-sequence, reverses, clones, zero lengths and nodes off the
 * scene. A test puts actions on a node, steps the director's action manager by hand through frame
 * and frames, then reads the node's state and its count of running actions. The first update of a
 * new action only shows its start and its dt is not counted, so tests that need exact times spend
 * it on frame(0). The fixture compares live node counts at the end, so a node held by a test must
 * be let go by then.
 */
#include "ActionTestSupport.h"

#include <functional>

using namespace engine;
using namespace action_testing;

// Both moves reach 5 after half a second. Stopping tag 7 leaves x at 5 where it was, with no jump
// to the end or back to the start, while y goes on to 10.
TEST_F(ActionTest, StopByTagStopsOnlyThatAction) {
    Node* node = runningNode();
    Action* sideways = MoveBy::create(1, Vec2(10, 0));
    sideways->setTag(7);
    Action* up = MoveBy::create(1, Vec2(0, 10));
    up->setTag(8);
    node->runAction(sideways);
    node->runAction(up);
    frame(0);
    frame(0.5f);
    EXPECT_EQ(sideways, node->getActionByTag(7));
    node->stopActionByTag(7);
    EXPECT_EQ(nullptr, node->getActionByTag(7));
    frame(0.5f);
    EXPECT_NEAR(5, node->getPositionX(), 1e-4);
    EXPECT_NEAR(10, node->getPositionY(), 1e-4);
}

// The callback ends the sequence while the manager is still updating it, so the list of running
// actions changes in the middle of a step. The x of 10 comes from the first move alone; a sequence
// that went on would count after up and reach 20.
TEST_F(ActionTest, ACallbackThatStopsItsOwnSequenceEndsItThere) {
    Node* node = runningNode();
    int after = 0;
    node->runAction(Sequence::create(
        MoveBy::create(0.5f, Vec2(10, 0)), CallFuncN::create([](Node* n) { n->stopAllActions(); }),
        DelayTime::create(0.2f), CallFunc::create([&after] { ++after; }), MoveBy::create(0.5f, Vec2(10, 0)), nullptr));
    frames(20, 0.1f);
    EXPECT_EQ(0, after);
    EXPECT_NEAR(10, node->getPositionX(), 1e-4);
    EXPECT_EQ(0u, node->numberOfRunningActions());
}

TEST_F(ActionTest, ACallbackCanStopAnotherRunningAction) {
    Node* node = runningNode();
    Action* spin = node->runAction(RotateBy::create(1, 100));
    node->runAction(
        Sequence::create(DelayTime::create(0.5f), CallFunc::create([node, spin] { node->stopAction(spin); })));
    frame(0);
    frames(10, 0.1f);
    // Each 0.1 s frame turns the node by 10 degrees, so a tolerance of 1 absorbs rounding yet
    // still fails if the stop comes a frame early or late.
    EXPECT_NEAR(50, node->getRotation(), 1.0);
    EXPECT_EQ(0u, node->numberOfRunningActions());
}

// The three frames are the start, 0.1 s and 0.2 s, so the removal falls in the third. The callback
// behind it still runs in that same frame, hence after is 1, but the one-second move is dropped
// with the node.
TEST_F(ActionTest, RemoveSelfTakesTheNodeOutAndFreesIt) {
    Node* parent = runningNode();
    // Counted after the parent exists and before the child does, so the same number at the end
    // means that the child alone was freed.
    long before = Node::liveCount();
    Node* child = Node::create();
    parent->addChild(child);
    child->onEnter();
    int after = 0;
    child->runAction(Sequence::create(DelayTime::create(0.2f), RemoveSelf::create(),
                                      CallFunc::create([&after] { ++after; }), MoveBy::create(1, Vec2(1, 0)), nullptr));
    frames(3, 0.1f);
    EXPECT_EQ(0u, parent->getChildrenCount());
    frames(20, 0.1f);
    // Drained before counting, as the fixture does, so that the pool holds no node back from the
    // count. The raw child pointer must not be used from here on.
    ReleasePool::drain();
    EXPECT_EQ(before, Node::liveCount());
    EXPECT_EQ(1, after) << "removing with clean-up stops the sequence after this frame";
}

// Passing false keeps the action attached while the node has no parent: 1.2 s of frames leave x at
// 0 and the count at 1. Adding the child again resumes the move, and another 1.2 s is enough for
// its one second.
TEST_F(ActionTest, RemoveSelfWithoutCleanupKeepsTheActionsForLater) {
    Node* parent = runningNode();
    // Held by a RefPtr because the parent gives up its child in mid-test and the node has to
    // outlive that.
    RefPtr<Node> child = Node::create();
    parent->addChild(child);
    child->runAction(Sequence::create(RemoveSelf::create(false), MoveBy::create(1, Vec2(10, 0))));
    frame(0);
    EXPECT_EQ(0u, parent->getChildrenCount());
    frames(12, 0.1f);
    EXPECT_EQ(0, child->getPositionX()) << "off the scene its actions wait";
    EXPECT_EQ(1u, child->numberOfRunningActions());
    parent->addChild(child);
    frames(12, 0.1f);
    EXPECT_NEAR(10, child->getPositionX(), 1e-4);
}

namespace {

// A reversible action and its label for failure messages. make builds a new action on each call,
// so the loop creates it only when its case runs.
struct ReverseCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;
};

}  // namespace

TEST_F(ActionTest, AnActionFollowedByItsReverseEndsWhereItStarted) {
    const ReverseCase cases[] = {
        {"MoveBy", [] { return MoveBy::create(1, Vec2(10, -4)); }},
        {"JumpBy", [] { return JumpBy::create(1, Vec2(10, 3), 20, 3); }},
        {"BezierBy",
         [] {
             return BezierBy::create(1, BezierConfig{Vec2(30, 5), Vec2(0, 40), Vec2(20, 60)});
         }},
        {"ScaleBy", [] { return ScaleBy::create(1, 2, 4); }},
        {"RotateBy", [] { return RotateBy::create(1, 75); }},
        {"TintBy", [] { return TintBy::create(1, -40, 0, -100); }},
        {"FadeOut", [] { return FadeOut::create(1); }},
        {"Sequence", [] { return Sequence::create(MoveBy::create(1, Vec2(5, 0)), RotateBy::create(1, 30)); }},
        {"Spawn", [] { return Spawn::create(MoveBy::create(1, Vec2(5, 0)), ScaleBy::create(0.5f, 3)); }},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.5f, Vec2(2, 1)), 3); }},
        {"EaseIn", [] { return EaseIn::create(MoveBy::create(1, Vec2(8, 0)), 3); }},
        {"EaseBackOut", [] { return EaseBackOut::create(RotateBy::create(1, 40)); }},
        {"EaseBounceIn", [] { return EaseBounceIn::create(MoveBy::create(1, Vec2(0, 9))); }},
        {"EaseElasticOut", [] { return EaseElasticOut::create(MoveBy::create(1, Vec2(0, 9))); }},
    };
    for (const ReverseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = runningNode();
        NodeState start;
        start.position = Vec2(3, 4);
        // Chosen so that TintBy stays within a byte: blue goes from 100 by -100 to exactly 0 and
        // back. A clamped channel could not return to its start.
        start.color = Color3B{200, 150, 100};
        applyState(node, start);
        FiniteTimeAction* action = c.make();
        // Taken before the action has run, so the reverse has to follow from the action's settings
        // and not from a node's state.
        FiniteTimeAction* back = action->reverse();
        ASSERT_NE(nullptr, back);
        EXPECT_FLOAT_EQ(action->getDuration(), back->getDuration());
        node->runAction(Sequence::create(action, back));
        // Covers the longest pair, Repeat, which needs 1.5 s each way.
        frames(60, 0.1f);
        expectState(start, node);
    }
}

// An action that knows only its target cannot tell where to return to, so reverse gives null. One
// such part makes the whole sequence or ease irreversible, so callers have to check the result
// before they use it.
TEST_F(ActionTest, ToActionsHaveNoReverse) {
    EXPECT_EQ(nullptr, MoveTo::create(1, Vec2())->reverse());
    EXPECT_EQ(nullptr, ScaleTo::create(1, 2)->reverse());
    EXPECT_EQ(nullptr, Sequence::create(MoveBy::create(1, Vec2()), RotateTo::create(1, 5))->reverse());
    EXPECT_EQ(nullptr, EaseIn::create(TintTo::create(1, 1, 2, 3), 2)->reverse());
}

// Cloning 0.8 s into the original's run shows that the clone takes over settings but no progress:
// it plays the full 2.8 s from its own first frame. Both copies call the same lambda, so the
// shared counter ends at 2.
TEST_F(ActionTest, AClonedActionRunsTheSameOnAnotherNode) {
    int calls = 0;
    FiniteTimeAction* original =
        Sequence::create(Spawn::create(JumpTo::create(1, Vec2(40, 0), 10, 2), TintTo::create(1, 10, 20, 30)),
                         Repeat::create(Blink::create(0.4f, 2), 2), EaseOut::create(ScaleBy::create(1, 2, 3), 2),
                         CallFunc::create([&calls] { ++calls; }), nullptr);
    Node* first = runningNode();
    Node* second = runningNode();
    first->runAction(original);
    frame(0);
    frame(0.8f);
    second->runAction(original->clone());
    frame(0);
    frames(40, 0.1f);
    expectState(stateOf(first), second);
    EXPECT_EQ(Vec2(40, 0), second->getPosition());
    EXPECT_EQ(2, calls);
}

// At 0.4 s the delay still holds everything back. The step to 0.6 s passes its end at 0.5 s, and
// the move, scale and fade all land in that one frame. The closing delay keeps the sequence
// running, so these values are not just the result of its end.
TEST_F(ActionTest, ZeroLengthActionsFinishInTheFrameTheirSequenceReachesThem) {
    Node* node = runningNode();
    node->runAction(Sequence::create(DelayTime::create(0.5f), MoveTo::create(0, Vec2(5, 5)), ScaleTo::create(0, 3),
                                     FadeTo::create(0, 9), DelayTime::create(0.5f), nullptr));
    frame(0);
    frame(0.4f);
    EXPECT_EQ(Vec2(), node->getPosition());
    frame(0.2f);
    EXPECT_EQ(Vec2(5, 5), node->getPosition());
    EXPECT_EQ(3, node->getScale());
    EXPECT_EQ(9, node->getOpacity());
}

// The node is created without onEnter, so its action is held but not stepped. After onEnter the
// first frame shows the start and the other four give 0.4 s, enough for the 0.2 s move.
TEST_F(ActionTest, AnActionOnANodeOffTheSceneWaitsUntilItEnters) {
    RefPtr<Node> node = Node::create();
    node->runAction(MoveBy::create(0.2f, Vec2(10, 0)));
    frames(5, 0.1f);
    EXPECT_EQ(0, node->getPositionX());
    node->onEnter();
    frames(5, 0.1f);
    EXPECT_NEAR(10, node->getPositionX(), 1e-4);
    node->cleanup();
}
