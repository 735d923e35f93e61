// Every kind of transition hands the window over the same way: hooks in the classic order, once
// each, touches held back while it runs, the old scene freed at the end.
#include "engine/director/Director.h"
#include "engine/input/TouchDelegate.h"
#include "engine/nodes/Scene.h"
#include "engine/transitions/MakeTransition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Global because the scenes are destroyed during the tests, while their records and the count of
// freed scenes must remain readable.
std::vector<std::string> hooks;
int scenesFreed = 0;

/// A scene with one child that records its hooks as "name:hook".
class RecordingScene : public Scene {
public:
    using Scene::init;
    bool init(std::string name) {
        if (!Scene::init()) return false;
        name_ = std::move(name);
        // The child makes each scene worth two nodes in Node::liveCount(), so a leaked child would
        // be noticed as well as a leaked scene.
        addChild(Node::create());
        return true;
    }
    ~RecordingScene() override { ++scenesFreed; }
    // Each hook is recorded before the base class runs, so anything the base call sets off appears
    // later in the list.
    void onEnter() override { record("onEnter"), Scene::onEnter(); }
    void onEnterTransitionDidFinish() override {
        record("onEnterTransitionDidFinish"), Scene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override { record("onExitTransitionDidStart"), Scene::onExitTransitionDidStart(); }
    void onExit() override { record("onExit"), Scene::onExit(); }
    void cleanup() override { record("cleanup"), Scene::cleanup(); }

private:
    void record(const char* hook) { hooks.push_back(name_ + ":" + hook); }
    std::string name_;
};

RecordingScene* recordingScene(const std::string& name) { return createObject<RecordingScene>(name); }

struct TouchCounter : TouchDelegate {
    // Counts the touch and then returns true through the comma operator, which claims it.
    bool onTouchBegan(Touch*) override { return ++began, true; }
    int began = 0;
};

class HandOverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first because scenes left from earlier may still run hooks and
        // destructors; clearing afterwards removes those traces.
        director->reset();
        hooks.clear();
        scenesFreed = 0;
    }
    void TearDown() override { director->reset(); }

    /// Touches one finger down and up; the counter says whether it arrived.
    void tap() {
        // Down and up use the same finger id, so no finger stays pressed for a later tap.
        director->getTouchDispatcher()->touchBegan(1, {10, 10});
        director->getTouchDispatcher()->touchEnded(1, {10, 10});
    }

    Director* director = Director::getInstance();
};

}  // namespace

TEST_F(HandOverTest, EveryKindEndsAfterItsDurationWithHooksInOrderAndTheOldSceneFreed) {
    // The outgoing scene is told first, then the new one enters, and only at the end does the old
    // one exit and clean up. Both scenes are therefore alive during the whole transition.
    const std::vector<std::string> expected = {"old:onExitTransitionDidStart", "new:onEnter", "old:onExit",
                                               "old:cleanup", "new:onEnterTransitionDidFinish"};
    for (int kind = 0; kind < kTransitionKinds; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        director->reset();
        // Taken after the reset and before any scene is made, as the baseline for the leak check
        // below.
        long before = Node::liveCount();
        TouchCounter touches;
        director->getTouchDispatcher()->addTargetedDelegate(&touches, 0, true);
        director->runWithScene(recordingScene("old"));
        director->stepFrame();
        // Drops the hooks from the old scene's own arrival, leaving only those caused by the
        // transition.
        hooks.clear();
        scenesFreed = 0;

        RecordingScene* next = recordingScene("new");
        TransitionScene* transition = makeTransition(kind, 0.5f, next);
        ASSERT_NE(transition, nullptr);
        director->replaceScene(transition);
        // 0.5 s is 30 frames; well before that the transition still runs and holds touches back.
        for (int frame = 0; frame < 28; ++frame) director->stepFrame();
        // While it runs, the transition itself is the running scene; the new scene takes that
        // place only at the end.
        EXPECT_EQ(director->getRunningScene(), transition);
        EXPECT_EQ(hooks, (std::vector<std::string>{"old:onExitTransitionDidStart", "new:onEnter"}));
        tap();
        EXPECT_EQ(touches.began, 0);

        // 28 + 4 = 32 frames, just past the 30 that half a second takes. Checking on both sides of
        // the end catches a transition that stops too early or too late.
        for (int frame = 0; frame < 4; ++frame) director->stepFrame();
        EXPECT_EQ(director->getRunningScene(), next);
        EXPECT_EQ(hooks, expected);
        EXPECT_EQ(scenesFreed, 1) << "the old scene";
        // The transition is a node as well, so a total of two more than before shows that it is
        // gone too.
        EXPECT_EQ(Node::liveCount(), before + 2) << "the new scene and its child are all that is left";
        tap();
        // Exactly 1: the tap made during the transition was dropped, not saved up and delivered
        // afterwards.
        EXPECT_EQ(touches.began, 1);
        for (int frame = 0; frame < 3; ++frame) director->stepFrame();
        EXPECT_EQ(hooks.size(), expected.size()) << "nothing more once handed over";
        // The counter lives in this pass of the loop, so it has to be taken out of the dispatcher
        // before it goes out of scope.
        director->getTouchDispatcher()->removeDelegate(&touches);
    }
}

TEST_F(HandOverTest, KindsOutsideTheTableAndMissingScenesMakeNothing) {
    // -1 lies just below the table and 14 just past its last kind, 13.
    for (int kind : {-1, 14, 100}) EXPECT_EQ(makeTransition(kind, 1, Scene::create()), nullptr) << kind;
    EXPECT_EQ(makeTransition(0, 1, nullptr), nullptr);
    Scene* running = Scene::create();
    director->runWithScene(running);
    director->stepFrame();
    EXPECT_EQ(makeTransition(0, 1, running), nullptr) << "a scene cannot replace itself";
}

TEST_F(HandOverTest, AFirstSceneCanArriveThroughATransitionAndZeroSecondsIsOneFrame) {
    RecordingScene* first = recordingScene("first");
    // There is no old scene here and the duration is zero, so the hand-over must work with nothing
    // to leave and no time to divide by.
    director->runWithScene(makeTransition(0, 0, first));
    director->stepFrame();
    director->stepFrame();
    EXPECT_EQ(director->getRunningScene(), first);
    EXPECT_EQ(hooks, (std::vector<std::string>{"first:onEnter", "first:onEnterTransitionDidFinish"}));
}

TEST_F(HandOverTest, StoppedHalfWayBothScenesLeaveAndTouchesComeBack) {
    director->runWithScene(recordingScene("old"));
    director->stepFrame();
    director->replaceScene(makeTransition(9, 1, recordingScene("new")));
    for (int frame = 0; frame < 20; ++frame) director->stepFrame();
    EXPECT_FALSE(director->getTouchDispatcher()->isDispatchEvents());
    // Cleared in mid-transition, so the list below holds only what the reset causes.
    hooks.clear();
    director->reset();
    // The old scene had its onExitTransitionDidStart before the list was cleared, so only its exit
    // and cleanup remain. The new scene has entered and must go through the full leaving sequence,
    // though it was never told that its arrival had finished.
    EXPECT_EQ(hooks, (std::vector<std::string>{"old:onExit", "old:cleanup", "new:onExitTransitionDidStart",
                                               "new:onExit", "new:cleanup"}));
    EXPECT_EQ(scenesFreed, 2);
    // Touches were switched off by the transition, and nothing else would bring them back if it
    // did not restore them when cut short.
    EXPECT_TRUE(director->getTouchDispatcher()->isDispatchEvents());
}

TEST_F(HandOverTest, TheIncomingSceneRunsItsScheduledCallsDuringTheTransition) {
    director->runWithScene(Scene::create());
    director->stepFrame();
    Scene* next = Scene::create();
    int ticks = 0;
    next->schedule("tick", [&](float) { ++ticks; });
    director->replaceScene(makeTransition(0, 0.5f, next));
    // Ten of the transition's 30 frames, so the ticks counted here all fall before the hand-over.
    // More than 5 leaves room for a late start.
    for (int frame = 0; frame < 10; ++frame) director->stepFrame();
    EXPECT_GT(ticks, 5);
}

TEST_F(HandOverTest, ASceneAskedForWhileATransitionRunsEntersAndEverythingElseLeaves) {
    director->runWithScene(recordingScene("old"));
    director->stepFrame();
    director->replaceScene(makeTransition(0, 1, recordingScene("mid")));
    for (int i = 0; i < 20; ++i) director->stepFrame();
    hooks.clear();
    // Requested 20 frames into a 60-frame transition, when both "old" and "mid" have entered and
    // so both have to leave.
    director->replaceScene(recordingScene("new"));
    director->stepFrame();
    EXPECT_EQ(director->getRunningScene()->isRunning(), true);
    ASSERT_FALSE(hooks.empty());
    EXPECT_EQ(hooks.back(), "new:onEnterTransitionDidFinish");
    // Only the presence of these hooks is checked; their order is left open, except that the new
    // scene's onEnterTransitionDidFinish comes last.
    EXPECT_NE(std::find(hooks.begin(), hooks.end(), "new:onEnter"), hooks.end());
    EXPECT_NE(std::find(hooks.begin(), hooks.end(), "old:onExit"), hooks.end());
    EXPECT_NE(std::find(hooks.begin(), hooks.end(), "mid:onExit"), hooks.end());
    // One more frame before counting, so the freeing of the two scenes may take until the frame
    // after the change.
    director->stepFrame();
    EXPECT_EQ(scenesFreed, 2) << "the old and the half-shown scene are freed";
}
