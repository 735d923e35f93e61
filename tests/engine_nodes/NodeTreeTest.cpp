/*
 * Tests the node tree and the director's scene switching: child order, removal, life-cycle hooks,
 * coordinate conversion, scheduled calls and the freeing of whole trees. Hook nodes write each
 * life-cycle call to a journal and counting actions count their updates, so the tests can compare
 * exact sequences after stepping frames. The Director is a singleton shared by the tests, so the
 * fixture resets it before and after each one. Scene changes are only requested by a call and take
 * effect in the next stepFrame.
 */
#include "engine/actions/Action.h"
#include "engine/base/Assert.h"
#include "engine/director/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

/// Records its life-cycle hooks into a shared journal.
class HookNode : public Node {
public:
    static HookNode* create(std::string name, std::vector<std::string>* journal) {
        HookNode* node = createObject<HookNode>();
        node->name_ = std::move(name);
        node->journal_ = journal;
        return node;
    }
    // The hook is noted before the base class runs, so a node's own entry precedes those of its
    // children.
    void onEnter() override {
        note("enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("enterDone");
        Node::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        note("exitStart");
        Node::onExitTransitionDidStart();
    }
    void onExit() override {
        note("exit");
        Node::onExit();
    }
    void cleanup() override {
        note("cleanup");
        Node::cleanup();
    }

private:
    // A node without a journal stays silent.
    void note(const char* hook) {
        if (journal_) journal_->push_back(name_ + "." + hook);
    }
    std::string name_;
    std::vector<std::string>* journal_ = nullptr;
};

/// An interval action that only counts its updates.
class CountingAction : public ActionInterval {
public:
    // Handed out autoreleased: once run on a node the action is kept by the engine, and a test
    // that reads it after it has finished must retain it.
    static CountingAction* create(float duration) {
        auto* action = new CountingAction();
        action->initWithDuration(duration);
        action->autorelease();
        return action;
    }
    void update(float t) override {
        ++updates;
        lastT = t;
    }
    CountingAction* clone() const override { return create(duration_); }
    CountingAction* reverse() const override { return create(duration_); }
    int updates = 0;
    // Starts below the range of 0 to 1, so a test can tell that no update has come yet.
    float lastT = -1;
};

/// Counts the engine's failed checks instead of aborting, so that checked builds show the release
/// fallback too.
struct CountFailedChecks {
    static inline int count = 0;
    // The handler captures nothing and so can reach only the static counter. The previous handler
    // is kept here and put back by the destructor, which limits the effect to the scope of the
    // object.
    CheckFailureHandler previous = setCheckFailureHandler([](const char*, const char*, const char*, int) { ++count; });
    ~CountFailedChecks() { setCheckFailureHandler(previous); }
};

class NodeTreeTest : public ::testing::Test {
protected:
    void SetUp() override { Director::getInstance()->reset(); }
    void TearDown() override { Director::getInstance()->reset(); }

    std::vector<std::string> journal;  // outlives the scenes, which TearDown drops

    /// A running scene, entered on the first frame.
    Scene* runScene() {
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        // runWithScene merely queues the scene, so one frame is needed before it is running.
        Director::getInstance()->stepFrame();
        return scene;
    }
};

// Lists the children's tags in stored order, so that an order can be compared in one line.
std::vector<int> tagsOf(const Node* parent) {
    std::vector<int> tags;
    for (const Node* child : parent->getChildren()) tags.push_back(child->getTag());
    return tags;
}

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace

TEST_F(NodeTreeTest, ChildrenAreOrderedByZThenArrivalAndReorderGoesAfterEquals) {
    Node* parent = Node::create();
    parent->addChild(Node::create(), 1, 10);
    parent->addChild(Node::create(), -1, 11);
    parent->addChild(Node::create(), 1, 12);
    parent->addChild(Node::create(), 0, 13);
    // Sorted by z as -1, 0, 1, 1; the equal pair 10 and 12 keeps the order in which it was added.
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{11, 13, 10, 12}));

    parent->reorderChild(parent->getChildByTag(10), 1);  // same z: moves behind its equal
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{11, 13, 12, 10}));
    // Changing z through the child itself also re-sorts the parent: tag 11 goes from first, at -1,
    // to last, at 5.
    parent->getChildByTag(11)->setZOrder(5);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{13, 12, 10, 11}));
    EXPECT_EQ(parent->getChildByTag(11)->getZOrder(), 5);
}

TEST_F(NodeTreeTest, ChildByTagFindsTheFirstAndRemovalByTagDetaches) {
    Node* parent = Node::create();
    Node* first = Node::create();
    parent->addChild(first, 0, 7);
    parent->addChild(Node::create(), 0, 7);
    EXPECT_EQ(parent->getChildByTag(7), first);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    // Without this reference the removal might free the node before its parent is checked.
    first->retain();
    // Both children carry tag 7 and just the first is removed, which leaves one.
    parent->removeChildByTag(7);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    parent->removeChildByTag(99);  // absent: nothing happens
    first->release();
}

TEST_F(NodeTreeTest, AddingANodeThatHasAParentIsRefused) {
    const CountFailedChecks checks;  // checked builds would stop at these programmer errors
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    // Still one child, the one added before: a node is not accepted as its own child either.
    a->addChild(a);
    EXPECT_EQ(a->getChildrenCount(), 1u);
}

TEST_F(NodeTreeTest, RemovingWithCleanupStopsActionsAndCallsOfTheWholeSubtree) {
    Scene* scene = runScene();
    Node* branch = Node::create();
    Node* leaf = Node::create();
    branch->addChild(leaf);
    scene->addChild(branch);
    int calls = 0;
    leaf->schedule("tick", [&](float) { ++calls; });
    // Ten seconds is far longer than the frames stepped here, so an action count of 0 later on can
    // only come from the removal.
    leaf->runAction(CountingAction::create(10));
    branch->runAction(CountingAction::create(10));
    Director::getInstance()->stepFrame();
    Director::getInstance()->stepFrame();
    EXPECT_GT(calls, 0);

    leaf->retain();
    // The branch is removed but the checks look at the leaf, one level further down, to show that
    // the cleanup goes through the whole subtree.
    branch->removeFromParent();
    EXPECT_EQ(leaf->numberOfRunningActions(), 0u);
    EXPECT_FALSE(leaf->isScheduled("tick"));
    EXPECT_FALSE(leaf->isRunning());
    int before = calls;
    // The call could still fire if it were only unlisted, so a frame is stepped to see that the
    // counter stands still.
    Director::getInstance()->stepFrame();
    EXPECT_EQ(calls, before);
    leaf->release();
}

TEST_F(NodeTreeTest, RemovingWithoutCleanupKeepsActionsForReAdding) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    auto* action = CountingAction::create(10);
    node->runAction(action);
    Director::getInstance()->stepFrame();
    // Keeps the node alive while it has no parent.
    node->retain();
    node->removeFromParentAndCleanup(false);
    int updates = action->updates;
    Director::getInstance()->stepFrame();
    EXPECT_EQ(action->updates, updates);  // paused while out of the scene
    scene->addChild(node);
    Director::getInstance()->stepFrame();
    // One more update and not a restart: the action carries on from where it was paused.
    EXPECT_EQ(action->updates, updates + 1);
    node->release();
}

TEST_F(NodeTreeTest, ActionsAndCallsOfANodeOutsideTheSceneWaitForItToEnter) {
    Scene* scene = runScene();
    Node* node = Node::create();
    int calls = 0;
    node->schedule("tick", [&](float) { ++calls; });
    auto* action = CountingAction::create(1);
    node->runAction(action);
    // These frames must not use up any of the action's time, since the node has not entered the
    // scene.
    for (int i = 0; i < 3; ++i) Director::getInstance()->stepFrame();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(action->updates, 0);
    scene->addChild(node);
    for (int i = 0; i < 3; ++i) Director::getInstance()->stepFrame();
    EXPECT_GT(calls, 0);
    // One update for each of the three frames, counting the first; the duration of one second
    // leaves the action still running.
    EXPECT_EQ(action->updates, 3);
}

TEST_F(NodeTreeTest, IntervalActionShowsItsStartFirstAndEndsAtExactlyOne) {
    Scene* scene = runScene();
    auto* action = CountingAction::create(0.1f);
    scene->runAction(action);
    // The finished action is dropped by the engine, so this reference is needed to read its last
    // state.
    action->retain();
    Director::getInstance()->stepFrame();
    // The first frame shows the start of the action and adds no elapsed time.
    EXPECT_EQ(action->lastT, 0.0f);
    // Enough frames to run past the 0.1 seconds. The final update must still be exactly 1 and not
    // a value beyond it.
    for (int i = 0; i < 10; ++i) Director::getInstance()->stepFrame();
    EXPECT_EQ(action->lastT, 1.0f);
    EXPECT_EQ(scene->numberOfRunningActions(), 0u);
    EXPECT_EQ(action->getTarget(), nullptr);
    action->release();
}

// One row of the bounding box table: how a 100 x 50 node is placed, and the box expected in its
// parent's space.
struct BoxCase {
    const char* name;
    Vec2 position, anchor;
    float scaleX, scaleY, rotation;
    Rect expected;
};

TEST_F(NodeTreeTest, BoundingBoxFollowsAnchorScaleAndRotation) {
    // The anchor point lands on the position: centred gives 10 - 50 = -40 and 20 - 25 = -5.
    // Mirroring about a left anchor puts x in -100..0. A clockwise quarter turn sends (100, 0) to
    // (0, -100) and (0, 50) to (50, 0), so the box starts at (0, -100) and its width and height
    // change places.
    const BoxCase cases[] = {
        {"plain", {10, 20}, {0, 0}, 1, 1, 0, {10, 20, 100, 50}},
        {"centred", {10, 20}, {0.5f, 0.5f}, 1, 1, 0, {-40, -5, 100, 50}},
        {"scaled about the anchor", {0, 0}, {0.5f, 0.5f}, 2, 0.5f, 0, {-100, -12.5f, 200, 25}},
        {"mirrored", {0, 0}, {0, 0}, -1, 1, 0, {-100, 0, 100, 50}},
        {"quarter turn clockwise", {0, 0}, {0, 0}, 1, 1, 90, {0, -100, 50, 100}},
        {"quarter turn about the centre", {0, 0}, {0.5f, 0.5f}, 1, 1, 90, {-25, -50, 50, 100}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        node->setContentSize({100, 50});
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        node->setRotation(c.rotation);
        Rect box = node->boundingBox();
        // Compared with a tolerance, since the sine and cosine of a quarter turn are not exact in
        // floating point.
        EXPECT_NEAR(box.minX(), c.expected.minX(), 1e-3f);
        EXPECT_NEAR(box.minY(), c.expected.minY(), 1e-3f);
        EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3f);
        EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3f);
    }
}

TEST_F(NodeTreeTest, ClockwiseRotationMovesTheTopToTheRight) {
    Node* node = Node::create();
    node->setRotation(90);
    // Positive angles turn clockwise with y pointing up, so a point 10 above the origin ends up 10
    // to its right.
    expectNear(node->convertToWorldSpace({0, 10}), {10, 0});
}

TEST_F(NodeTreeTest, WorldAndNodeSpaceConvertBothWaysThroughTheTree) {
    Node* root = Node::create();
    root->setPosition(100, 200);
    root->setScale(2);
    Node* child = Node::create();
    child->setContentSize({40, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 10);
    child->setRotation(180);
    root->addChild(child);

    // The child's centre sits at its position in the root, which is scaled by 2 in the world.
    expectNear(child->convertToWorldSpace({20, 10}), {120, 220});
    expectNear(child->convertToWorldSpaceAR({0, 0}), {120, 220});
    // Turned half a turn: its bottom-left corner is up and to the right of the centre.
    expectNear(child->convertToWorldSpace({0, 0}), {160, 240});
    expectNear(child->convertToNodeSpace({160, 240}), {0, 0});
    expectNear(child->convertToNodeSpaceAR({120, 220}), {0, 0});
    // An arbitrary point outside the child's box: the conversions are not limited to its area.
    Vec2 p{37, -12};
    expectNear(child->convertToNodeSpace(child->convertToWorldSpace(p)), p);
}

TEST_F(NodeTreeTest, ScenesAndLayersIgnoreTheAnchorAndFillTheWindow) {
    // Set before the scene and the layer are created, as they take their size from the window.
    Director::getInstance()->setWinSize({480, 860});
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    layer->setPosition(10, 0);
    EXPECT_EQ(layer->getContentSize(), (Size{480, 860}));
    // The box starts at the position itself, so the anchor does not shift it.
    EXPECT_EQ(layer->boundingBox(), (Rect{10, 0, 480, 860}));
    layer->setScale(0.5f);  // still scales about its centre
    // The centre is at (240, 430) and half the size is taken off around it: 10 + 240 - 120 = 130
    // and 430 - 215 = 215.
    expectNear(layer->convertToWorldSpace({0, 0}), {130, 215});
}

TEST_F(NodeTreeTest, ReplaceSceneRunsTheHooksInOrderAtTheNextFrame) {
    Scene* first = Scene::create();
    first->addChild(HookNode::create("a", &journal));
    Director* director = Director::getInstance();
    director->runWithScene(first);
    // Nothing is running and no hook has been called until the first frame.
    EXPECT_EQ(director->getRunningScene(), nullptr);
    director->stepFrame();
    EXPECT_EQ(director->getRunningScene(), first);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.enter", "a.enterDone"}));

    journal.clear();
    Scene* second = Scene::create();
    second->addChild(HookNode::create("b", &journal));
    director->replaceScene(second);
    // Replacing is deferred as well: the old scene keeps running and no hook is called before the
    // next frame.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(director->getRunningScene(), first);
    director->stepFrame();
    EXPECT_EQ(director->getRunningScene(), second);
    // The old scene is taken down completely, cleanup included, before the new one is entered.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.exitStart", "a.exit", "a.cleanup", "b.enter", "b.enterDone"}));
}

TEST_F(NodeTreeTest, ReplacedSceneIsFreedOnceThePoolIsDrained) {
    Director* director = Director::getInstance();
    // The expected counts are relative to this one, so nodes alive before the test do not matter.
    long start = Node::liveCount();
    // Builds one scene, one layer and five nodes, seven in all. Every node has a running action
    // and a scheduled call, so a reference left behind by either would keep it alive and show in
    // the count.
    auto build = [] {
        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        scene->addChild(layer, 1, 1);
        for (int i = 0; i < 5; ++i) {
            Node* node = Node::create();
            layer->addChild(node);
            node->runAction(CountingAction::create(100));  // forever, as far as this test goes
            node->schedule("tick", [](float) {});
        }
        layer->scheduleUpdate();
        return scene;
    };
    director->runWithScene(build());
    director->stepFrame();
    director->stepFrame();
    EXPECT_EQ(Node::liveCount(), start + 7);
    director->replaceScene(build());
    director->stepFrame();
    director->stepFrame();
    // For a while both trees exist; being back at seven shows that the first one has been freed.
    EXPECT_EQ(Node::liveCount(), start + 7);
    director->reset();
    EXPECT_EQ(Node::liveCount(), start);
}

namespace {
/// Stands in for a transition: it runs the hooks of the scenes it shows itself.
class HandOverScene : public Scene {
public:
    bool isTransition() const override { return true; }
    void onEnter() override {
        Scene::onEnter();
        incoming->onEnter();
    }
    void onExit() override {
        Scene::onExit();
        incoming->onEnterTransitionDidFinish();
    }
    // Holds a reference, because the incoming scene is not yet the director's running scene while
    // this one shows it.
    RefPtr<Scene> incoming;
};
}  // namespace

TEST_F(NodeTreeTest, ATransitionSceneTakesOverTheHooksOfTheScenesItShows) {
    Director* director = Director::getInstance();
    Scene* first = Scene::create();
    first->addChild(HookNode::create("a", &journal));
    director->runWithScene(first);
    director->stepFrame();
    Scene* second = Scene::create();
    second->addChild(HookNode::create("b", &journal));
    auto* transition = createObject<HandOverScene>();
    transition->incoming = second;
    // Drops the entries of the first scene's start, so that the hand-over is compared alone.
    journal.clear();

    director->replaceScene(transition);
    director->stepFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"b.enter"}));  // a is left to the transition

    journal.clear();
    director->replaceScene(second);
    // The transition's onExit supplies enterDone. The director sees that it leaves a transition
    // and does not enter the second scene again.
    director->stepFrame();
    EXPECT_EQ(director->getRunningScene(), second);
    EXPECT_EQ(journal, (std::vector<std::string>{"b.enterDone"}));  // entered once, not twice
}

TEST_F(NodeTreeTest, AChildAddedWhileItsSiblingsEnterEntersExactlyOnce) {
    // A struct local to the test cannot use the fixture's members, so it carries its own pointer
    // to the journal.
    struct AddsSibling : Node {
        std::vector<std::string>* journal = nullptr;
        void onEnter() override {
            Node::onEnter();
            // Runs while the scene is still entering its children. The new sibling could be
            // entered by addChild and again by that walk, and the journal shows that it happens
            // once.
            getParent()->addChild(HookNode::create("late", journal));
        }
    };
    Scene* scene = Scene::create();
    auto* first = createObject<AddsSibling>();
    first->journal = &journal;
    scene->addChild(first);
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->stepFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"late.enter", "late.enterDone"}));
    // The late node was added last with the same z, so it is the last child.
    EXPECT_TRUE(scene->getChildren().back()->isRunning());
}

#if defined(POMELIN_ASSERTS)
TEST_F(NodeTreeTest, AddingANodeToASecondParentOrToItselfIsAProgrammerErrorCaughtInCheckedBuilds) {
    // In this style the test program is started afresh for each death check and runs this test up
    // to the statement concerned.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Held by references of the test itself, since neither node has a parent to keep it.
    RefPtr<Node> first = Node::create();
    RefPtr<Node> second = Node::create();
    Node* child = Node::create();
    first->addChild(child);
    // The failing statement runs in a child process, so this process is unaffected and the next
    // check starts from the same tree. The text must match what the failed check prints.
    EXPECT_DEATH(second->addChild(child), "the child already has a parent");
    EXPECT_DEATH(first->addChild(first.get()), "cannot be its own child");
}
#endif
