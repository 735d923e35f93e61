/*
 * Tests how a menu claims touches, tracks the selected item, fires callbacks and lays out its
 * items. Each test builds image buttons from bitmaps written to a temporary directory, puts them
 * in a menu in the scene and feeds touches straight to the dispatcher. Buttons and probe layers
 * write to one shared journal, so its contents show who received a touch and in what order. The
 * tests read it through take(), which also empties it for the next step.
 */
#include "engine/actions/FadeActions.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/label/LabelBMFont.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"
#include "support/EngineSceneTest.h"
#include "support/TestPaths.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

/// A layer that notes the touches it gets.
class ProbeLayer : public Layer {
public:
    static ProbeLayer* create(std::vector<std::string>* journal) {
        ProbeLayer* layer = createObject<ProbeLayer>();
        layer->journal_ = journal;
        return layer;
    }
    // Returning true claims the touch, which is what entitles the layer to the matching
    // onTouchEnded.
    bool onTouchBegan(Touch*) override {
        journal_->push_back("layer began");
        return true;
    }
    void onTouchEnded(Touch*) override { journal_->push_back("layer ended"); }
    // The capital B and E in the journal tell the standard callbacks, which receive a list of
    // touches, from the targeted ones above.
    void onTouchesBegan(const std::vector<Touch*>&) override { journal_->push_back("layer Began"); }
    void onTouchesEnded(const std::vector<Touch*>&) override { journal_->push_back("layer Ended"); }

private:
    std::vector<std::string>* journal_ = nullptr;
};

// Writes a bitmap of one solid colour and hands the path back, so that a call can be assigned
// directly. The button images look alike, which does not matter because the tests read visibility
// and not pixels.
std::string writeImage(const std::string& path, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 100, 50, 255));
    SDL_SaveBMP(surface, path.c_str());
    SDL_FreeSurface(surface);
    return path;
}

class MenuTest : public testing_support::EngineSceneTest {
protected:
    void SetUp() override {
        EngineSceneTest::SetUp();
        // Named after the running test, so that tests do not share image files. The base SetUp has
        // to come first, as the helpers below rely on its scene.
        dir = testing_support::freshTempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        normal = writeImage(dir + "/normal.bmp", 40, 20);
        pressed = writeImage(dir + "/pressed.bmp", 40, 20);
        disabled = writeImage(dir + "/disabled.bmp", 40, 20);
    }
    void TearDown() override {
        // The director lets go of its scene first, so that the nodes using the textures are
        // dropped before the cache is emptied.
        director->reset();
        TextureCache::getInstance()->removeAllTextures();
    }

    /// A 40 x 20 image button centred on (x, y) of its menu that notes its taps.
    MenuItemImage* button(const std::string& name, float x, float y) {
        // The name is captured by value because the callback runs long after button() has
        // returned; journal and senders belong to the fixture.
        MenuItemImage* item = MenuItemImage::create(normal, pressed, disabled, [this, name](Ref* sender) {
            journal.push_back(name + " tapped");
            senders.push_back(sender);
        });
        item->setPosition(x, y);
        return item;
    }
    /// A menu at the origin, entered with the scene.
    Menu* menuOf(std::initializer_list<MenuItem*> items) {
        Menu* menu = Menu::create(items);
        menu->setPosition(0, 0);
        scene->addChild(menu);
        return menu;
    }
    ProbeLayer* targetedLayer() {
        ProbeLayer* layer = ProbeLayer::create(&journal);
        // Targeted mode at priority 0, with the last argument asking for claimed touches to be
        // swallowed. The mode is chosen before touches are switched on.
        layer->setTouchMode(true, 0, true);
        layer->setTouchEnabled(true);
        scene->addChild(layer);
        return layer;
    }
    ProbeLayer* standardLayer() {
        ProbeLayer* layer = ProbeLayer::create(&journal);
        // Without a call to setTouchMode the layer gets the standard callbacks, which come with a
        // whole list of touches.
        layer->setTouchEnabled(true);
        scene->addChild(layer);
        return layer;
    }
    // Presses and lifts touch 1 at the same point, with no frame stepped in between: touches are
    // delivered at once.
    void tap(Vec2 point) {
        touches->touchBegan(1, point);
        touches->touchEnded(1, point);
    }
    // Leaves an empty journal behind, so each call returns just what happened since the one
    // before.
    std::vector<std::string> take() { return std::exchange(journal, {}); }

    // Initialised while the fixture is constructed, before SetUp runs, so the base class must have
    // set director by then.
    TouchDispatcher* touches = director->getTouchDispatcher();
    std::string dir, normal, pressed, disabled;
    std::vector<std::string> journal;
    std::vector<Ref*> senders;
};

using Journal = std::vector<std::string>;

}  // namespace

TEST_F(MenuTest, TakesTouchesOnItsItemsBeforeTheLayersAndLeavesTheRest) {
    // The layers are added after the menu: priority, not order, puts the menu first.
    MenuItemImage* ok = button("ok", 100, 100);
    menuOf({ok});
    targetedLayer();
    standardLayer();

    // The button covers x 80..120 and y 90..110, so (110, 105) is a hit and (200, 200) below is a
    // miss.
    tap({110, 105});
    EXPECT_EQ(take(), (Journal{"ok tapped"}));
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], ok);

    tap({200, 200});
    // The standard layer's capitalised entries are absent: the targeted layer claimed the touch
    // and swallowed it.
    EXPECT_EQ(take(), (Journal{"layer began", "layer ended"}));
}

TEST_F(MenuTest, TheMenuSwallowsFromStandardLayersToo) {
    menuOf({button("ok", 100, 100)});
    standardLayer();
    tap({100, 100});
    EXPECT_EQ(take(), (Journal{"ok tapped"}));
    tap({100, 150});
    EXPECT_EQ(take(), (Journal{"layer Began", "layer Ended"}));
}

TEST_F(MenuTest, ShowsThePressedImageWhileTheFingerIsOnTheItemAndCallsBackOnlyOnReleaseOverIt) {
    MenuItemImage* ok = button("ok", 100, 100);
    menuOf({ok});
    // Joins the names of all visible images, so two images showing at once would give a text such
    // as "normalpressed" and fail the comparison.
    auto shows = [&] {
        return std::string(ok->getNormalImage()->isVisible() ? "normal" : "") +
               (ok->getSelectedImage()->isVisible() ? "pressed" : "") +
               (ok->getDisabledImage()->isVisible() ? "disabled" : "");
    };
    EXPECT_EQ(shows(), "normal");
    touches->touchBegan(1, {100, 100});
    EXPECT_EQ(shows(), "pressed");
    EXPECT_TRUE(take().empty());
    // Y 140 is beyond the item's upper edge at 110, so the selection is dropped although the
    // finger is still down.
    touches->touchMoved(1, {100, 140});
    EXPECT_EQ(shows(), "normal");
    touches->touchMoved(1, {115, 95});
    EXPECT_EQ(shows(), "pressed");
    touches->touchMoved(1, {300, 300});
    touches->touchEnded(1, {300, 300});
    EXPECT_EQ(shows(), "normal");
    EXPECT_TRUE(take().empty());  // lifted off the item

    // Leaving the item and coming back before lifting still counts as a tap.
    touches->touchBegan(1, {100, 100});
    touches->touchMoved(1, {300, 300});
    touches->touchMoved(1, {90, 105});
    touches->touchEnded(1, {90, 105});
    EXPECT_EQ(take(), (Journal{"ok tapped"}));
    EXPECT_EQ(shows(), "normal");

    // A cancelled touch clears the selection like a release, but does not call back even though it
    // is over the item.
    touches->touchBegan(1, {100, 100});
    touches->touchCancelled(1, {100, 100});
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(shows(), "normal");
}

TEST_F(MenuTest, MovingFromOneItemToAnotherSwitchesTheSelection) {
    MenuItemImage* left = button("left", 100, 100);
    MenuItemImage* right = button("right", 200, 100);
    menuOf({left, right});
    touches->touchBegan(1, {100, 100});
    // The menu keeps following a touch it has claimed, so the item under the finger at release is
    // tapped and not the one first pressed.
    touches->touchMoved(1, {200, 100});
    EXPECT_FALSE(left->isSelected());
    EXPECT_TRUE(right->isSelected());
    touches->touchEnded(1, {200, 100});
    EXPECT_EQ(take(), (Journal{"right tapped"}));
}

TEST_F(MenuTest, DisabledHiddenItemsAndDisabledMenusTakeNoTouches) {
    MenuItemImage* ok = button("ok", 100, 100);
    Menu* menu = menuOf({ok});
    targetedLayer();

    // In each of the next steps the layer's entries prove that the menu declined the touch, since
    // a touch claimed by the menu would not reach the layer.
    ok->setEnabled(false);
    EXPECT_TRUE(ok->getDisabledImage()->isVisible());
    EXPECT_FALSE(ok->getNormalImage()->isVisible());
    tap({100, 100});
    EXPECT_EQ(take(), (Journal{"layer began", "layer ended"}));
    ok->setEnabled(true);

    ok->setVisible(false);
    tap({100, 100});
    EXPECT_EQ(take(), (Journal{"layer began", "layer ended"}));
    ok->setVisible(true);

    menu->setEnabled(false);
    tap({100, 100});
    EXPECT_EQ(take(), (Journal{"layer began", "layer ended"}));
    menu->setEnabled(true);

    // Here the menu and its item both stay visible and enabled, and just the parent is hidden.
    // Visibility therefore has to be checked up through the ancestors.
    Node* holder = Node::create();
    scene->addChild(holder);
    menu->removeFromParentAndCleanup(false);
    holder->addChild(menu);
    holder->setVisible(false);
    tap({100, 100});
    EXPECT_EQ(take(), (Journal{"layer began", "layer ended"}));

    holder->setVisible(true);
    tap({100, 100});
    EXPECT_EQ(take(), (Journal{"ok tapped"}));

    // Disabled while the finger is down: lifting it does nothing.
    touches->touchBegan(1, {100, 100});
    ok->setEnabled(false);
    touches->touchEnded(1, {100, 100});
    EXPECT_TRUE(take().empty());
}

TEST_F(MenuTest, ByDefaultTheMenuSitsAtTheWindowCentre) {
    Menu* menu = Menu::create({button("ok", 0, 0)});
    scene->addChild(menu);
    const Size window = director->getWinSize();
    EXPECT_EQ(menu->getPosition(), Vec2(window.width / 2, window.height / 2));
    // The button is centred on the menu's origin and is 40 wide, so 15 to the right of the window
    // centre is still within its half width of 20.
    tap({window.width / 2 + 15, window.height / 2});
    EXPECT_EQ(take(), (Journal{"ok tapped"}));
}

TEST_F(MenuTest, HitsFollowTheScaleOfTheParents) {
    Node* stage = Node::create();
    stage->setScaleX(0.5f);
    stage->setScaleY(2.0f);
    scene->addChild(stage);
    // In the menu the item spans x 80..120 and y 90..110; the stage halves x and doubles y. Both
    // taps below fall one unit from the right edge at 60, on either side of it.
    Menu* menu = Menu::create({button("ok", 100, 100)});
    menu->setPosition(0, 0);
    stage->addChild(menu);
    tap({50 + 9, 200 + 19});  // inside: the item spans x 40..60, y 180..220
    tap({50 + 11, 200});      // outside
    EXPECT_EQ(take(), (Journal{"ok tapped"}));
}

TEST_F(MenuTest, OpacityCascadesToItemsAndTheirImages) {
    MenuItemImage* ok = button("ok", 100, 100);
    Menu* menu = menuOf({ok});
    menu->setOpacity(100);
    EXPECT_EQ(ok->getOpacity(), 100);
    EXPECT_EQ(ok->getSelectedImage()->getOpacity(), 100);
    menu->runAction(FadeOut::create(0.5f));
    // The frames have to outlast the half second of the fade, so that the opacity has arrived at 0
    // when it is read.
    for (int i = 0; i < 40; ++i) director->stepFrame();
    EXPECT_EQ(ok->getNormalImage()->getOpacity(), 0);
    // No other node cascades: the scene's opacity stays with the scene.
    scene->setOpacity(10);
    EXPECT_EQ(menu->getOpacity(), 0);
}

TEST_F(MenuTest, ACallbackMayRemoveTheMenu) {
    // The callback refers to this variable, which is assigned only after the item exists. That
    // works because the callback reads it at the tap, not when it is created.
    Menu* menu = nullptr;
    MenuItemImage* close = MenuItemImage::create(normal, pressed, [&](Ref*) { menu->removeFromParent(); });
    close->setPosition(100, 100);
    menu = menuOf({close});
    // The menu is removed from within its own touch handling, so the menu and the item must
    // survive until the dispatch has finished.
    tap({100, 100});
    director->stepFrame();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    tap({100, 100});  // nothing there any more
}

TEST_F(MenuTest, AMissingImageLeavesAnItemThatCannotBeHit) {
    MenuItemImage* broken =
        MenuItemImage::create(dir + "/none.png", dir + "/none.png", [&](Ref*) { journal.push_back("hit"); });
    ASSERT_NE(broken, nullptr);
    // With no image the size is zero, so even a tap exactly on the item's position must miss.
    EXPECT_EQ(broken->getContentSize(), Size());
    broken->setPosition(100, 100);
    menuOf({broken});
    tap({100, 100});
    EXPECT_TRUE(take().empty());
}

TEST_F(MenuTest, AlignsItemsInAColumnOrARow) {
    MenuItemImage* a = button("a", 0, 0);
    MenuItemImage* b = button("b", 0, 0);
    Menu* menu = menuOf({a, b});
    // Two heights of 20 and a gap of 10 make 50, centred on the menu's origin: the first centre is
    // at 25 - 10 = 15 and the second at -25 + 10 = -15.
    menu->alignItemsVertically(10);
    EXPECT_EQ(a->getPosition(), Vec2(0, 15));
    EXPECT_EQ(b->getPosition(), Vec2(0, -15));
    // Two widths of 40 and the gap make 90, so the centres are at -45 + 20 = -25 and 45 - 20 = 25.
    // The y of the earlier column is reset to 0.
    menu->alignItemsHorizontally(10);
    EXPECT_EQ(a->getPosition(), Vec2(-25, 0));
    EXPECT_EQ(b->getPosition(), Vec2(25, 0));
}
