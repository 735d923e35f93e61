/*
 * Feeds touches, back key presses and accelerometer readings into the director's dispatchers and
 * checks which layers or delegates hear them, and in what order. Targeted delegates are asked
 * first, touch by touch in priority order, and follow only the touches they claim; standard
 * delegates then get the touches nobody swallowed, as a batch. Layers note what they receive in a
 * journal of the fixture, which the tests drain and compare. Several tests change the set of
 * delegates between or during events.
 */
#include "engine/director/Director.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "support/EngineSceneTest.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

using namespace engine;

namespace {

/// A layer that writes every input it gets into a shared journal as "name:event".
class ProbeLayer : public Layer {
public:
    static ProbeLayer* create(std::string name, std::vector<std::string>* journal, bool claims = true) {
        ProbeLayer* layer = createObject<ProbeLayer>();
        layer->name_ = std::move(name);
        layer->journal_ = journal;
        // Becomes the answer of onTouchBegan, so a probe made with false is asked about each touch
        // but does not follow it.
        layer->claims_ = claims;
        return layer;
    }
    bool onTouchBegan(Touch* t) override {
        note("began", t);
        return claims_;
    }
    void onTouchMoved(Touch* t) override { note("moved", t); }
    void onTouchEnded(Touch* t) override { note("ended", t); }
    void onTouchCancelled(Touch* t) override { note("cancelled", t); }
    void onTouchesBegan(const std::vector<Touch*>& ts) override { noteAll("Began", ts); }
    void onTouchesMoved(const std::vector<Touch*>& ts) override { noteAll("Moved", ts); }
    void onTouchesEnded(const std::vector<Touch*>& ts) override { noteAll("Ended", ts); }
    void keyBackClicked() override { journal_->push_back(name_ + ":back"); }
    void didAccelerate(const Acceleration& a) override {
        // The cast cuts towards zero after scaling by ten, so x = -0.5 is written as "accel -5".
        journal_->push_back(name_ + ":accel " + std::to_string(static_cast<int>(a.x * 10)));
    }

private:
    void note(const char* what, Touch* t) { journal_->push_back(name_ + ":" + what + std::to_string(t->getID())); }
    void noteAll(const char* what, const std::vector<Touch*>& ts) {
        std::string ids;
        // The ids are joined without a separator: touches 1 and 2 of one batch read "Began12". The
        // capital letter tells a batch from the single-touch events.
        for (Touch* t : ts) ids += std::to_string(t->getID());
        journal_->push_back(name_ + ":" + what + ids);
    }
    std::string name_;
    std::vector<std::string>* journal_ = nullptr;
    bool claims_ = true;
};

class InputTest : public testing_support::EngineSceneTest {
protected:
    // A lower priority is asked earlier. Swallowing matters only for a touch the layer claims: it
    // then goes no further.
    ProbeLayer* addTargeted(const char* name, int priority, bool swallows, bool claims = true) {
        ProbeLayer* layer = ProbeLayer::create(name, &journal, claims);
        // Mode and switch are set before the layer joins the scene, as it registers with the
        // dispatcher on entering the running one.
        layer->setTouchMode(true, priority, swallows);
        layer->setTouchEnabled(true);
        scene->addChild(layer);
        return layer;
    }
    ProbeLayer* addStandard(const char* name) {
        ProbeLayer* layer = ProbeLayer::create(name, &journal);
        layer->setTouchEnabled(true);
        scene->addChild(layer);
        return layer;
    }
    // Hands out the journal and leaves it empty, so each check sees only the events since the one
    // before.
    std::vector<std::string> take() { return std::exchange(journal, {}); }

    // Members of the base class are built first, so the director can already be used in this
    // initializer.
    TouchDispatcher* touches = director->getTouchDispatcher();
    std::vector<std::string> journal;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(InputTest, ASwallowingTargetedDelegateKeepsItsTouchFromTheStandardOnes) {
    addStandard("std");
    addTargeted("menu", TouchDispatcher::kMenuPriority, true);
    touches->touchBegan(1, {10, 10});
    touches->touchMoved(1, {12, 10});
    touches->touchEnded(1, {12, 10});
    // "std" was added first but hears nothing: "menu" claims the touch at began and swallows its
    // moves and its end as well.
    EXPECT_EQ(take(), (Lines{"menu:began1", "menu:moved1", "menu:ended1"}));
}

TEST_F(InputTest, UnclaimedOrUnswallowedTouchesReachTheStandardDelegates) {
    addStandard("std");
    addTargeted("peek", 0, false);
    addTargeted("shy", -1, true, false);  // asked first, claims nothing
    touches->touchesBegan({1, 2}, {{1, 1}, {2, 2}});
    touches->touchEnded(2, {2, 2});
    // Touch 1 passes "shy" (-1) and "peek" (0) before touch 2 does, and then "std" gets both at
    // once. The end of touch 2 skips "shy", which did not claim it, and reaches "std" too because
    // "peek" does not swallow.
    EXPECT_EQ(take(), (Lines{"shy:began1", "peek:began1", "shy:began2", "peek:began2", "std:Began12", "peek:ended2",
                             "std:Ended2"}));
}

TEST_F(InputTest, LowerPriorityGoesFirstAndOfEqualsTheNewest) {
    addTargeted("late", 10, true);
    ProbeLayer* old = addTargeted("old", 0, true);
    addTargeted("new", 0, true);
    touches->touchBegan(1, {0, 0});
    touches->touchEnded(1, {0, 0});
    // "new" and "old" share priority 0, so the one added last is asked first and swallows the
    // touch before "old" or "late" can see it.
    EXPECT_EQ(take(), (Lines{"new:began1", "new:ended1"}));
    // The new priority takes effect for a delegate that is already registered: at -5 "old" now
    // precedes "new".
    touches->setPriority(-5, old);
    touches->touchBegan(2, {0, 0});
    EXPECT_EQ(take(), (Lines{"old:began2"}));
}

TEST_F(InputTest, MultiTouchSwallowsPerTouch) {
    struct OddClaimer : TouchDelegate {
        std::vector<int> ended;
        bool onTouchBegan(Touch* t) override { return t->getID() % 2 == 1; }
        void onTouchEnded(Touch* t) override { ended.push_back(t->getID()); }
    } odd;
    addStandard("std");
    touches->addTargetedDelegate(&odd, -128, true);
    touches->touchesBegan({3, 4, 5}, {{0, 0}, {1, 1}, {2, 2}});
    touches->touchesEnded({3, 4, 5}, {{0, 0}, {1, 1}, {2, 2}});
    // Touches 3 and 5 are claimed and swallowed, so only 4 is left in the batch for "std". The
    // same split holds at the end, although all three ids are passed in.
    EXPECT_EQ(take(), (Lines{"std:Began4", "std:Ended4"}));
    EXPECT_EQ(odd.ended, (std::vector<int>{3, 5}));
    EXPECT_EQ(touches->activeTouchCount(), 0u);
    // The delegate lives on the stack, so the dispatcher must drop its pointer before the test
    // returns.
    touches->removeDelegate(&odd);
}

TEST_F(InputTest, TheIgnoreSwitchDropsEveryEventAndForgetsEndedFingers) {
    addTargeted("menu", -128, true);
    touches->touchBegan(1, {0, 0});
    touches->setDispatchEvents(false);
    // The menu gets neither an end nor a cancel for the finger it had claimed; the dispatcher
    // merely stops tracking it.
    touches->touchEnded(1, {0, 0});
    touches->touchBegan(2, {0, 0});
    EXPECT_EQ(take(), (Lines{"menu:began1"}));
    touches->setDispatchEvents(true);
    touches->touchMoved(1, {5, 5});  // finger 1 is up: nothing
    touches->touchMoved(2, {5, 5});  // finger 2 went down unseen: nobody claimed it
    EXPECT_EQ(take(), Lines{});
}

TEST_F(InputTest, TouchesKeepTheirStartAndPreviousPoints) {
    struct Watcher : TouchDelegate {
        std::vector<Vec2> seen;
        bool onTouchBegan(Touch*) override { return true; }
        void onTouchMoved(Touch* t) override {
            // Each move overwrites the list, so the checks see the latest move alone.
            seen = {t->getLocation(), t->getPreviousLocation(), t->getStartLocation(), t->getDelta()};
            inView = t->getLocationInView();
        }
        Vec2 inView;
    } watcher;
    // Points in view coordinates are flipped against this height, so the expected values below
    // depend on 860.
    director->setWinSize({480, 860});
    touches->addTargetedDelegate(&watcher, 0, true);
    touches->touchBegan(7, {10, 20});
    touches->touchMoved(7, {15, 20});
    touches->touchMoved(7, {15, 30});
    // After the second move the order is current, previous, start and delta: (15, 30) - (15, 20) =
    // (0, 10), measured from the last move and not from the start.
    EXPECT_EQ(watcher.seen, (std::vector<Vec2>{{15, 30}, {15, 20}, {10, 20}, {0, 10}}));
    // View y runs downwards: 860 - 30 = 830. Converting back with convertToGL restores the world
    // point.
    EXPECT_EQ(watcher.inView, (Vec2{15, 830}));
    EXPECT_EQ(director->convertToGL(watcher.inView), (Vec2{15, 30}));
    touches->touchBegan(7, {99, 99});  // already down: ignored
    touches->touchMoved(7, {15, 31});
    // Index 2 is the start point; the repeated began with (99, 99) has not replaced it.
    EXPECT_EQ(watcher.seen[2], (Vec2{10, 20}));
    touches->removeDelegate(&watcher);
}

TEST_F(InputTest, LayersRegisterOnlyWhileInTheRunningScene) {
    ProbeLayer* layer = ProbeLayer::create("l", &journal);
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    // Enabling a layer outside the scene only stores the wish; the registration follows when it is
    // added.
    EXPECT_FALSE(touches->hasDelegate(layer));
    scene->addChild(layer);
    EXPECT_TRUE(touches->hasDelegate(layer));
    EXPECT_TRUE(director->getKeypadDispatcher()->hasDelegate(layer));
    layer->setTouchEnabled(false);
    EXPECT_FALSE(touches->hasDelegate(layer));
    layer->setTouchEnabled(true);
    // Touch is enabled again beforehand, so this shows that leaving the scene alone unregisters
    // the layer from both dispatchers.
    layer->removeFromParent();
    EXPECT_FALSE(touches->hasDelegate(layer));
    EXPECT_FALSE(director->getKeypadDispatcher()->hasDelegate(layer));
}

TEST_F(InputTest, ALayerMayLeaveTheTreeInsideItsOwnTouchHandler) {
    struct SelfRemoving : Layer {
        int touchesSeen = 0;
        void onTouchesBegan(const std::vector<Touch*>&) override {
            removeFromParent();
            ++touchesSeen;  // still alive: the dispatcher holds it for the event
        }
    };
    auto* layer = createObject<SelfRemoving>();
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    // Drops the reference held since creation, leaving the scene as the sole owner. Removal inside
    // the handler then gives up the last reference apart from the one the dispatcher holds.
    ReleasePool::drain();
    long live = Node::liveCount();
    touches->touchBegan(1, {0, 0});
    // The dispatcher's hold ends with the event, so the layer is already freed here and its
    // pointer must not be used again.
    EXPECT_EQ(Node::liveCount(), live - 1);
}

TEST_F(InputTest, TheBackKeyGoesToTheTopmostKeypadLayer) {
    // With no keypad layer registered the press is reported as unhandled.
    EXPECT_FALSE(director->getKeypadDispatcher()->dispatchBackClicked());
    ProbeLayer* bottom = ProbeLayer::create("bottom", &journal);
    bottom->setKeypadEnabled(true);
    scene->addChild(bottom);
    ProbeLayer* top = ProbeLayer::create("top", &journal);
    top->setKeypadEnabled(true);
    scene->addChild(top);
    EXPECT_TRUE(director->getKeypadDispatcher()->dispatchBackClicked());
    top->removeFromParent();
    director->getKeypadDispatcher()->dispatchBackClicked();
    // One press goes to one layer: "bottom" hears nothing until "top" has left the tree.
    EXPECT_EQ(take(), (Lines{"top:back", "bottom:back"}));
}

TEST_F(InputTest, AccelerometerReadingsReachTheLayerThatEnabledIt) {
    ProbeLayer* layer = ProbeLayer::create("tilt", &journal);
    scene->addChild(layer);
    Accelerometer* accelerometer = director->getAccelerometer();
    EXPECT_FALSE(accelerometer->dispatch({0.5, 0, -1, 0}));
    layer->setAccelerometerEnabled(true);
    accelerometer->dispatch({-0.5, 0, -1, 1});
    layer->setAccelerometerEnabled(false);
    accelerometer->dispatch({0.3, 0, -1, 2});
    // Only the middle reading arrives; the ones sent before enabling and after disabling leave no
    // entry.
    EXPECT_EQ(take(), (Lines{"tilt:accel -5"}));
    // The latest reading is kept even though no layer was listening when it came.
    EXPECT_EQ(accelerometer->lastReading().x, 0.3);
}

// A menu opened from a touch handler registers while the touch is delivered.
TEST_F(InputTest, DelegatesAddedWhileATouchIsDeliveredJoinForTheNextTouch) {
    struct Opener : TouchDelegate {
        std::function<void()> open;
        // The comma operator runs the callback first and then claims the touch, so the delegates
        // change in the middle of the dispatch.
        bool onTouchBegan(Touch*) override { return open(), true; }
    } opener;
    opener.open = [&] {
        addTargeted("menu", -128, true);
        addStandard("layer");
    };
    // Not swallowing lets touch 1 go on to the standard delegates, where "layer" could be reached.
    touches->addTargetedDelegate(&opener, 0, false);
    touches->touchBegan(1, {0, 0});
    touches->touchEnded(1, {0, 0});
    // A targeted delegate only follows touches it claimed; a standard one gets what comes, as ever.
    EXPECT_EQ(take(), Lines{"layer:Ended1"});
    // Disarmed so that the second touch does not add another pair of layers.
    opener.open = [] {};
    touches->touchBegan(2, {0, 0});
    // "menu" at -128 now comes before the opener at 0 and swallows touch 2, so "layer" gets no
    // "Began2".
    EXPECT_EQ(take(), (Lines{"menu:began2"}));
    touches->removeDelegate(&opener);
}
