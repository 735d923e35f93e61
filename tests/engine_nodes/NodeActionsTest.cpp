/*
 * Tests what happens when the list of running actions changes while it is being stepped: actions
 * stop themselves or each other, add new ones or remove their target. A probe action calls a
 * function on each update, and the fixture's helper makes that function append a name to a list.
 * Stepping the director frame by frame and comparing the list shows which actions ran and in what
 * order.
 */
#include "engine/actions/Action.h"
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "support/EngineSceneTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

/// An endless action that runs a function on each update.
class Probe : public ActionInterval {
public:
    static Probe* create(std::function<void(Probe*)> onUpdate) {
        auto* action = new Probe();
        // Long enough that no probe finishes by itself within the few frames of a test, so an
        // action that ends was stopped.
        action->initWithDuration(1000);
        action->onUpdate_ = std::move(onUpdate);
        action->autorelease();
        return action;
    }
    void update(float) override {
        if (onUpdate_) onUpdate_(this);
    }
    // Clones get a copy of the function, so they call into the same captured variables.
    Probe* clone() const override { return create(onUpdate_); }
    Probe* reverse() const override { return create(onUpdate_); }

private:
    std::function<void(Probe*)> onUpdate_;
};

class NodeActionsTest : public testing_support::EngineSceneTest {
protected:
    void SetUp() override {
        EngineSceneTest::SetUp();
        node = Node::create();
        scene->addChild(node);
    }
    // The name is recorded before the extra work, so a step that stops its own action is still
    // listed.
    Probe* logging(const std::string& name, std::function<void()> also = {}) {
        return Probe::create([this, name, also](Probe*) {
            steps.push_back(name);
            if (also) also();
        });
    }

    Node* node = nullptr;
    std::vector<std::string> steps;
};

}  // namespace

TEST_F(NodeActionsTest, StoppingEverythingFromInsideAStepSkipsTheRest) {
    node->runAction(logging("a", [this] { node->stopAllActions(); }));
    node->runAction(logging("b"));
    director->stepFrame();
    // A second frame shows that the stop lasts and that neither action steps again.
    director->stepFrame();
    EXPECT_EQ(steps, (std::vector<std::string>{"a"}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(NodeActionsTest, AnActionStoppingItselfLetsTheNextOneStep) {
    Probe* self = nullptr;
    // Captured by reference, because the probe does not exist yet when the lambda is made; it is
    // assigned before the first step reads it.
    self = logging("a", [&] { node->stopAction(self); });
    node->runAction(self);
    node->runAction(logging("b"));
    director->stepFrame();
    director->stepFrame();
    EXPECT_EQ(steps, (std::vector<std::string>{"a", "b", "b"}));
}

TEST_F(NodeActionsTest, AnActionAddedDuringAStepStartsInTheSameFrame) {
    bool added = false;
    node->runAction(logging("a", [&] {
        // std::exchange returns the old value, so the second action is added on the first update
        // only.
        if (!std::exchange(added, true)) node->runAction(logging("late"));
    }));
    director->stepFrame();
    EXPECT_EQ(steps, (std::vector<std::string>{"a", "late"}));
}

TEST_F(NodeActionsTest, ATargetRemovedByItsOwnActionLivesUntilTheStepEnds) {
    // Clears references still waiting in the pool, so that the count taken next does not include
    // nodes about to be freed.
    ReleasePool::drain();
    long live = Node::liveCount();
    node->setTag(5);
    int tagSeen = 0;
    node->runAction(Probe::create([&](Probe* probe) {
        probe->getTarget()->removeFromParent();  // the last reference apart from the manager's
        // Read after the removal; tagSeen starts at 0, so a 5 proves the node could still be
        // reached.
        tagSeen = probe->getOriginalTarget()->getTag();
    }));
    director->stepFrame();
    EXPECT_EQ(tagSeen, 5);
    EXPECT_EQ(Node::liveCount(), live - 1);
}

TEST_F(NodeActionsTest, TagsFindAndStopActionsAndPausingHoldsThem) {
    Probe* tagged = logging("tagged");
    tagged->setTag(3);
    node->runAction(tagged);
    node->runAction(logging("other"));
    EXPECT_EQ(node->getActionByTag(3), tagged);
    EXPECT_EQ(node->getActionByTag(4), nullptr);
    node->pauseSchedulerAndActions();
    director->stepFrame();
    EXPECT_TRUE(steps.empty());
    node->resumeSchedulerAndActions();
    // The tagged action is stopped before a frame is stepped, so it never gets an update.
    node->stopActionByTag(3);
    director->stepFrame();
    EXPECT_EQ(steps, (std::vector<std::string>{"other"}));
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}
