/*
 * Pins down when scheduled callbacks run, by feeding fixed time steps to a scheduler and comparing
 * the recorded calls. Most tests use the fixture's own Scheduler, so nothing but their update
 * calls moves its clock; the last two go through the director, for node lifetime and for pausing.
 * Within one update, per-frame callbacks run by priority and then timers run. A new timer spends
 * its first update starting its clock, which explains why many expected counts are one lower than
 * the number of updates.
 */
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/scheduler/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr unsigned kForever = Scheduler::kRepeatForever;

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override { Director::getInstance()->reset(); }
    void TearDown() override {
        // Callbacks capture locals of the finished test by reference, so they are dropped before
        // anything could run them again.
        scheduler.unscheduleAll();
        Director::getInstance()->reset();
    }
    /// A target kept alive by the test.
    Node* target() {
        // The returned pointer stays valid as the vector grows: only the references move, not the
        // nodes.
        keep.emplace_back(Node::create());
        return keep.back().get();
    }
    // Declared before the scheduler and therefore destroyed after it, so the targets outlive the
    // entries that point at them.
    std::vector<RefPtr<Node>> keep;
    Scheduler scheduler;
    std::vector<std::string> calls;
};

// One timer setup, with the numbers of the updates in which it must fire.
struct TimerCase {
    const char* name;
    float interval;
    // Counts the calls after the first one, so 2 means three calls and 0 means one.
    unsigned repeat;
    float delay;
    float dt;
    std::vector<int> firingFrames;  // 1-based, over 10 frames
};

}  // namespace

TEST_F(SchedulerTest, TimersFireByTheClassicRules) {
    // The first frame of a timer starts its clock; elapsed time counts from the next one.
    const TimerCase cases[] = {
        {"every half second", 0.5f, kForever, 0, 0.25f, {3, 5, 7, 9}},
        {"repeat 2 means three calls", 0.5f, 2, 0, 0.25f, {3, 5, 7}},
        {"delay first, then the interval", 0.5f, 1, 1.0f, 0.25f, {5, 7}},
        {"delay with no end", 0.5f, kForever, 1.0f, 0.25f, {5, 7, 9}},
        {"once after a delay", 0, 0, 0.75f, 0.25f, {4}},
        {"interval 0 is every frame", 0, kForever, 0, 0.25f, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"a long frame fires only once", 0.25f, kForever, 0, 1.0f, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> frames;
        int frame = 0;
        Node* node = target();
        // With interval 0.5 and steps of 0.25, frame 1 starts the clock, frames 2 and 3 add up to
        // 0.5, and the first call comes in frame 3. A delay of 1.0 takes the place of the first
        // interval: frames 2 to 5 reach it, then the interval leads to frame 7.
        scheduler.schedule(
            node, "t", [&](float) { frames.push_back(frame); }, c.interval, c.repeat, c.delay, false);
        // The loop uses the outer variable because the callback captured it to record the current
        // frame number.
        for (frame = 1; frame <= 10; ++frame) scheduler.update(c.dt);
        EXPECT_EQ(frames, c.firingFrames);
        // A timer with a finite repeat count removes itself after its last call, so only the
        // endless ones are still scheduled.
        EXPECT_EQ(scheduler.isScheduled(node, "t"), c.repeat == kForever);
        // The callback refers to variables of this loop pass, so it must be gone before the next
        // case updates the same scheduler.
        scheduler.unscheduleAllForTarget(node);
    }
}

TEST_F(SchedulerTest, TimerCallbackReceivesTheElapsedTime) {
    std::vector<float> got;
    scheduler.schedule(
        target(), "t", [&](float dt) { got.push_back(dt); }, 0.5f, kForever, 0, false);
    // The 0.1 only starts the clock. Then 0.25 + 0.25 gives 0.5, and 0.125 + 1.0 gives 1.125,
    // passed on whole and not cut to the interval. These sums are exact in binary, so the floats
    // can be compared with ==.
    for (float dt : {0.1f, 0.25f, 0.25f, 0.125f, 1.0f}) scheduler.update(dt);
    EXPECT_EQ(got, (std::vector<float>{0.5f, 1.125f}));
}

TEST_F(SchedulerTest, SchedulingAKeyAgainOnlyChangesItsInterval) {
    Node* node = target();
    int first = 0, second = 0;
    scheduler.schedule(
        node, "t", [&](float) { ++first; }, 1.0f, kForever, 0, false);
    scheduler.schedule(
        node, "t", [&](float) { ++second; }, 0.25f, kForever, 0, false);
    // The first update starts the clock and the other four each fire at the new 0.25 interval. The
    // old interval of 1.0 would have given a single call.
    for (int i = 0; i < 5; ++i) scheduler.update(0.25f);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(second, 0);
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenOrderThenTimersInOrder) {
    Node* a = target();
    Node* b = target();
    Node* c = target();
    scheduler.schedule(
        a, "timerA", [&](float) { calls.push_back("timerA"); }, 0, kForever, 0, false);
    scheduler.schedule(
        b, "timerB", [&](float) { calls.push_back("timerB"); }, 0, kForever, 0, false);
    scheduler.scheduleUpdate(
        a, [&](float) { calls.push_back("a"); }, 0, false);
    scheduler.scheduleUpdate(
        b, [&](float) { calls.push_back("b"); }, -5, false);
    scheduler.scheduleUpdate(
        c, [&](float) { calls.push_back("c"); }, 0, false);
    scheduler.scheduleUpdate(
        c, [&](float) { calls.push_back("c again"); }, -10, false);  // kept the first
    // The timers only start their clocks here, so just the per-frame callbacks are recorded: b at
    // -5, then a before c, as they were added with equal priority.
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    // The timers follow the updates in the order they were scheduled; b's lower update priority
    // does not move its timer forward. The second callback for c is ignored together with its
    // priority of -10.
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a", "c", "b", "a", "c", "timerA", "timerB"}));
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleThemselvesAndOthersAndScheduleNewOnes) {
    Node* a = target();
    Node* b = target();
    Node* c = target();
    scheduler.scheduleUpdate(
        a,
        [&](float) {
            // Changing the schedule during an update must not disturb the walk through it. A
            // removed entry is skipped at once, while a new one waits for the next update even
            // with a priority that would put it first.
            calls.push_back("a");
            scheduler.unscheduleUpdate(a);
            scheduler.unscheduleUpdate(b);  // later in this frame: must not run
            scheduler.scheduleUpdate(
                c, [&](float) { calls.push_back("c"); }, -100, false);  // next frame
            scheduler.unschedule(b, "timer");
        },
        0, false);
    scheduler.scheduleUpdate(
        b, [&](float) { calls.push_back("b"); }, 1, false);
    scheduler.schedule(
        b, "timer", [&](float) { calls.push_back("timer"); }, 0, kForever, 0, false);
    scheduler.schedule(
        a, "self",
        [&](float) {
            calls.push_back("self");
            scheduler.unschedule(a, "self");
        },
        0, kForever, 0, false);
    for (int i = 0; i < 3; ++i) scheduler.update(0.1f);
    // Update 1 runs a, while the self timer starts its clock. Update 2 runs c and then self, which
    // removes itself, so update 3 has only c left.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "self", "c"}));
}

TEST_F(SchedulerTest, APausedTargetIsSkippedUntilResumed) {
    Node* a = target();
    Node* b = target();
    int updatesA = 0, updatesB = 0, timerA = 0;
    scheduler.scheduleUpdate(
        a, [&](float) { ++updatesA; }, 0, false);
    // The last argument adds the target already paused, so b gets no call until it is resumed.
    scheduler.scheduleUpdate(
        b, [&](float) { ++updatesB; }, 0, true);
    scheduler.schedule(
        a, "t", [&](float) { ++timerA; }, 0, kForever, 0, false);
    scheduler.update(0.1f);
    scheduler.pauseTarget(a);
    EXPECT_TRUE(scheduler.isTargetPaused(a));
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    EXPECT_EQ(updatesA, 1);
    EXPECT_EQ(timerA, 0);
    EXPECT_EQ(updatesB, 0);
    scheduler.resumeTarget(a);
    scheduler.resumeTarget(b);
    // The timer of a started its clock before the pause, so it fires in the first update after
    // resuming and needs no new starting frame.
    scheduler.update(0.1f);
    EXPECT_EQ(updatesA, 2);
    EXPECT_EQ(timerA, 1);
    EXPECT_EQ(updatesB, 1);
}

TEST_F(SchedulerTest, ATargetThatDropsItsLastReferenceInItsCallbackSurvivesTheCall) {
    RefPtr<Node> holder = Node::create();
    Node* node = holder.get();
    // Without this the pool would still hold a reference to the new node, and resetting the holder
    // would not destroy it.
    ReleasePool::drain();  // only the holder keeps it
    long live = Node::liveCount();
    node->setTag(42);
    int seen = 0;
    // The director's scheduler: the one a dying node unschedules itself from.
    Scheduler& directorScheduler = *Director::getInstance()->getScheduler();
    directorScheduler.scheduleUpdate(
        node,
        [&](float) {
            // Drops the last outside reference while the node's own callback is running. The
            // scheduler has to hold the target for the length of the call, or reading the tag
            // would touch a destroyed node.
            holder.reset();
            seen = node->getTag();  // still alive until the callback returns
        },
        0, false);
    directorScheduler.update(0.1f);
    EXPECT_EQ(seen, 42);
    // The node is gone once the update is over, so the scheduler's hold was only temporary.
    EXPECT_EQ(Node::liveCount(), live - 1);
    scheduler.update(0.1f);  // its entry went with it
}

TEST_F(SchedulerTest, NodeCallsFollowTheDirectorClockAndItsPause) {
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    // Steps once before anything is scheduled; this is the leading 1 in the frame total checked
    // below.
    director->stepFrame();
    int ticks = 0, once = 0;
    scene->schedule("tick", [&](float) { ++ticks; });
    scene->scheduleOnce(
        "once", [&](float) { ++once; }, 0.5f);
    for (int i = 0; i < 40; ++i) director->stepFrame();
    // Of the 40 frames, the first starts the clock of the tick timer and the other 39 fire it.
    EXPECT_EQ(ticks, 39);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(scene->isScheduled("once"));

    director->pause();
    // Paused frames still count towards the total but do not advance the scheduler.
    for (int i = 0; i < 5; ++i) director->stepFrame();
    EXPECT_EQ(ticks, 39);
    director->resume();
    // Unlike a pause, stopped animation makes stepFrame do no counting either, so this step is
    // absent from the sum 1 + 40 + 5 + 1.
    director->stopAnimation();
    director->stepFrame();
    EXPECT_EQ(ticks, 39);
    director->startAnimation();
    director->stepFrame();
    EXPECT_EQ(ticks, 40);
    EXPECT_EQ(director->getTotalFrames(), 1u + 40 + 5 + 1);

    scene->pauseSchedulerAndActions();
    director->stepFrame();
    EXPECT_EQ(ticks, 40);
    scene->resumeSchedulerAndActions();
    // Removed after resuming and before the next step, so an unchanged count now comes from the
    // removal and no longer from the pause.
    scene->unschedule("tick");
    director->stepFrame();
    EXPECT_EQ(ticks, 40);
}
