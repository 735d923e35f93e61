/*
 * Checks how actions combine: sequences, spawns, repeats, callbacks and several actions on one
 * node. Most checks concern time that crosses a boundary inside a combined action, where a large
 * frame must still finish each part in order, fire callbacks the right number of times and pass
 * the remainder on. Callbacks record into local counters or a journal by reference, so the actions
 * have to be finished or dropped before those locals are used by nobody else. The first update of
 * a new action shows its start and uses up no time.
 */
#include "ActionTestSupport.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace engine;
using namespace action_testing;

// The second frame is far longer than the whole sequence. The journal stores the position at each
// callback, which proves that a move is brought to its end before the next step begins: "a" sees
// (10, 0) and "b" sees (10, 10), although no frame was drawn between them.
TEST_F(ActionTest, OneLargeFrameFinishesEverySequencedActionInOrder) {
    Node* node = runningNode();
    std::vector<std::pair<std::string, Vec2>> journal;
    auto note = [&journal, node](const char* text) {
        return CallFunc::create([&journal, node, text] { journal.emplace_back(text, node->getPosition()); });
    };
    node->runAction(Sequence::create(MoveBy::create(1, Vec2(10, 0)), note("a"), MoveTo::create(1, Vec2(10, 10)),
                                     note("b"), RotateBy::create(1, 90), nullptr));
    frame(0.1f);
    frame(100);
    const std::vector<std::pair<std::string, Vec2>> expected{{"a", Vec2(10, 0)}, {"b", Vec2(10, 10)}};
    EXPECT_EQ(expected, journal);
    EXPECT_EQ(Vec2(10, 10), node->getPosition());
    EXPECT_EQ(90, node->getRotation());
    EXPECT_EQ(0u, node->numberOfRunningActions());
}

// The run length is 0.5 s. Frames of 0.05 s fall inside a run, frames of 0.3 s straddle its end,
// and one of 100 s swallows all three runs; the result has to be 3 calls and x = 3 in each case.
TEST_F(ActionTest, RepeatRestartsItsActionExactlyTimesAlsoInOneFrame) {
    for (float dt : {0.05f, 0.3f, 100.0f}) {
        SCOPED_TRACE(dt);
        Node* node = runningNode();
        int calls = 0;
        node->runAction(Repeat::create(
            Sequence::create(MoveBy::create(0.5f, Vec2(1, 0)), CallFunc::create([&calls] { ++calls; })), 3));
        // Even at 0.05 s this gives nearly 10 s for 1.5 s of action, so extra runs would show up
        // as well as missing ones.
        frames(200, dt);
        EXPECT_EQ(3, calls);
        EXPECT_NEAR(3, node->getPositionX(), 1e-4);
        EXPECT_EQ(0u, node->numberOfRunningActions());
    }
}

TEST_F(ActionTest, RepeatOfAScaleEndsInTheEndStateOfEachRun) {
    // Each run restarts from the node's state: ScaleTo ends at its target, ScaleBy compounds.
    Node* node = runningNode();
    node->runAction(Repeat::create(ScaleBy::create(0.2f, 2), 3));
    frame(0);
    // Frames of 0.3 s do not line up with runs of 0.2 s, so the first one ends a run and enters
    // the next. The scale goes 1, 2, 4, 8.
    frames(3, 0.3f);
    EXPECT_NEAR(8, node->getScale(), 1e-4);
}

// Without the carried time each run would begin at zero in the frame that ended the last one, and
// x would be 10 instead of 15 at 1.5 s.
TEST_F(ActionTest, RepeatForeverCarriesTheExtraTimeIntoTheNextRun) {
    Node* node = runningNode();
    RepeatForever* forever = RepeatForever::create(MoveBy::create(1, Vec2(10, 0)));
    node->runAction(forever);
    frame(0.75f);
    frame(0.75f);
    EXPECT_NEAR(7.5f, node->getPositionX(), 1e-4);
    frame(0.75f);  // 1.5 s: one run of 10 and half of the next
    EXPECT_NEAR(15, node->getPositionX(), 1e-4);
    frame(0.75f);
    // 2.25 s: two whole runs of 10 and a quarter of the third.
    EXPECT_NEAR(22.5f, node->getPositionX(), 1e-4);
    EXPECT_FALSE(forever->isDone());
    EXPECT_EQ(1u, node->numberOfRunningActions());
}

TEST_F(ActionTest, RepeatForeverOfASequenceCallsOncePerRun) {
    Node* node = runningNode();
    int calls = 0;
    node->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&calls] { ++calls; }))));
    frame(0);
    // The calls fall at 0.5, 1.0, 1.5 and 2.0 s. Stopping at 2.2 s keeps clear of both 2.0 and
    // 2.5, so rounding in the summed 0.1 s steps cannot change the count.
    frames(22, 0.1f);  // 2.2 s
    EXPECT_EQ(4, calls);
}

namespace {

// A way to place a callback inside an action, and how often it has to fire by the end. make
// receives the callback, so one counter serves whatever shape the action has.
struct CallCase {
    const char* name;
    std::function<FiniteTimeAction*(std::function<void()>)> make;
    int calls;
};

}  // namespace

// An instant action has no length, so a combined action could easily skip it or fire it twice at a
// boundary. The cases put it at the start, at the end, next to another instant one, in a spawn and
// in repeats.
TEST_F(ActionTest, InstantActionsFireOnceWhereverTheySit) {
    const CallCase cases[] = {
        {"alone", [](auto f) { return CallFunc::create(f); }, 1},
        {"alone in a sequence", [](auto f) { return Sequence::create({CallFunc::create(f)}); }, 1},
        {"first in a sequence", [](auto f) { return Sequence::create(CallFunc::create(f), DelayTime::create(1)); }, 1},
        {"last in a sequence", [](auto f) { return Sequence::create(DelayTime::create(1), CallFunc::create(f)); }, 1},
        {"two in a row", [](auto f) { return Sequence::create(CallFunc::create(f), CallFunc::create(f)); }, 2},
        {"with a longer action in a spawn",
         [](auto f) { return Spawn::create(CallFunc::create(f), DelayTime::create(1)); }, 1},
        {"both sides of a spawn", [](auto f) { return Spawn::create(CallFunc::create(f), CallFunc::create(f)); }, 2},
        {"repeated", [](auto f) { return Repeat::create(CallFunc::create(f), 3); }, 3},
        {"repeated pair",
         [](auto f) { return Repeat::create(Sequence::create(CallFunc::create(f), CallFunc::create(f)), 2); }, 4},
        {"after a zero-length move",
         [](auto f) { return Sequence::create(MoveBy::create(0, Vec2(1, 0)), CallFunc::create(f)); }, 1},
        {"eased sequence",
         [](auto f) {
             // EaseBackIn runs its eased time below 0 before it rises to 1, and the callback at
             // the end must still fire once.
             return EaseBackIn::create(Sequence::create(MoveBy::create(1, Vec2(1, 0)), CallFunc::create(f)));
         },
         1},
    };
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = runningNode();
        int calls = 0;
        node->runAction(c.make([&calls] { ++calls; }));
        frames(30, 0.1f);
        EXPECT_EQ(c.calls, calls);
        EXPECT_EQ(0u, node->numberOfRunningActions());
    }
}

// Hide acts in the very first frame. The delay ends at exactly 1 s, as 0.5 + 0.5 has no rounding
// error, and the three instant actions behind it all run in that frame.
TEST_F(ActionTest, VisibilityAndPlacementActionsActAtOnce) {
    Node* node = runningNode();
    node->runAction(Sequence::create(Hide::create(), DelayTime::create(1), Show::create(), ToggleVisibility::create(),
                                     Place::create(Vec2(7, 8)), nullptr));
    frame(0);
    EXPECT_FALSE(node->isVisible());
    frame(0.5f);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(Vec2(), node->getPosition());
    frame(0.5f);
    EXPECT_FALSE(node->isVisible());  // shown, then toggled back
    EXPECT_EQ(Vec2(7, 8), node->getPosition());
}

TEST_F(ActionTest, CallFuncNGetsTheNodeItRunsOn) {
    Node* node = runningNode();
    Node* seen = nullptr;
    node->runAction(Sequence::create(DelayTime::create(0.2f), CallFuncN::create([&seen](Node* n) { seen = n; })));
    frames(5, 0.1f);
    EXPECT_EQ(node, seen);
}

// A sequence lasts as long as its parts together, a spawn as long as its longest part. A null at
// the end closes the list, but a null between actions, an empty list or a null inner action yields
// no action at all, so the caller gets null and not a shortened sequence.
TEST_F(ActionTest, SequenceAndSpawnTakeListsWithTheClassicTerminator) {
    auto move = [] { return MoveBy::create(1, Vec2(1, 0)); };
    EXPECT_FLOAT_EQ(3, Sequence::create(move(), move(), move(), nullptr)->getDuration());
    EXPECT_FLOAT_EQ(3, Sequence::create({move(), move(), move()})->getDuration());
    EXPECT_FLOAT_EQ(1, Spawn::create(move(), move(), move(), nullptr)->getDuration());
    EXPECT_FLOAT_EQ(1, Spawn::create({move()})->getDuration());
    EXPECT_EQ(nullptr, Sequence::create(move(), nullptr, move()));
    EXPECT_EQ(nullptr, Sequence::create(std::vector<FiniteTimeAction*>{}));
    EXPECT_EQ(nullptr, Spawn::create({nullptr}));
    EXPECT_EQ(nullptr, Repeat::create(nullptr, 2));
    EXPECT_EQ(nullptr, EaseIn::create(nullptr, 2));
}

// The actions add their step to the current position and do not write start plus offset, otherwise
// the last one updated would win. At half time x is 5 from the move and 5 from the jump.
TEST_F(ActionTest, TwoMoveByOnOneNodeAddUpAndTakeInOutsideMoves) {
    Node* node = runningNode();
    node->runAction(MoveBy::create(1, Vec2(10, 0)));
    node->runAction(MoveBy::create(1, Vec2(0, 10)));
    node->runAction(JumpBy::create(1, Vec2(10, 0), 5, 1));
    frame(0);
    frame(0.5f);
    EXPECT_NEAR(10, node->getPositionX(), 1e-4);
    EXPECT_NEAR(10, node->getPositionY(), 1e-4);  // 5 moved, 5 high in the jump
    // An outside move in mid-run has to survive: 10 + 100, then 5 + 5 from the second half, gives
    // 120. The jump's height falls back to 0, leaving y at 10.
    node->setPosition(node->getPosition() + Vec2(100, 0));
    frame(0.5f);
    EXPECT_NEAR(120, node->getPositionX(), 1e-4);
    EXPECT_NEAR(10, node->getPositionY(), 1e-4);
}
