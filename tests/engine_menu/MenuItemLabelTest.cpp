/*
 * Tests a menu item that wraps a text label: it forwards text and font name, follows the label's
 * size, scales up while pressed and passes colour and opacity down to the characters. Touches are
 * fed to the director's dispatcher and reach the item through a menu in the fixture's scene, while
 * stepped frames drive the zoom.
 */
#include "engine/director/Director.h"
#include "engine/label/LabelBMFont.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/nodes/Scene.h"
#include "support/EngineSceneTest.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class MenuItemLabelTest : public testing_support::EngineSceneTest {
protected:
    LabelBMFont* label(const std::string& text) { return LabelBMFont::create(text, font); }

    const std::string font = testing_support::assetDir() + "/fonts/fntXX_25_light.fnt";
};

}  // namespace

TEST_F(MenuItemLabelTest, ItsTextIsTheLabelsAndItTakesTheLabelsSize) {
    LabelBMFont* title = label("Tap here for Title");
    MenuItemLabel* item = MenuItemLabel::create(title);
    ASSERT_NE(item, nullptr);
    LabelProtocol* text = item;
    EXPECT_EQ(text->getString(), "Tap here for Title");
    EXPECT_EQ(text->getFontName(), font);
    EXPECT_EQ(item->getContentSize(), title->getContentSize());
    // Wrapping changes the label's anchor to its bottom-left corner.
    EXPECT_EQ(title->getAnchorPoint(), Vec2(0, 0));

    const float before = item->getContentSize().width;
    // Text set through the item reaches the label, and the item's size is updated with it, for a
    // shorter text as well as a longer one.
    text->setString("");
    EXPECT_EQ(title->getString(), "");
    EXPECT_LT(item->getContentSize().width, before);
    text->setString("A longer title than before");
    EXPECT_GT(item->getContentSize().width, before);
}

TEST_F(MenuItemLabelTest, OnlyLabelsCanBeWrapped) { EXPECT_EQ(MenuItemLabel::create(Node::create()), nullptr); }

TEST_F(MenuItemLabelTest, ZoomsWhilePressedAndCallsBack) {
    int taps = 0;
    MenuItemLabel* item = MenuItemLabel::create(label("Subject"), [&](Ref*) { ++taps; });
    // The anchor (0, 1) puts the item's top-left corner at (46, 548.5), so the touch at (50, 540)
    // lands 4 to the right of that corner and 8.5 below it.
    item->setAnchorPoint({0, 1});
    item->setPosition(46, 548.5f);
    Menu* menu = Menu::create({item});
    menu->setPosition(0, 0);
    scene->addChild(menu);
    TouchDispatcher* touches = director->getTouchDispatcher();
    const Vec2 inside(50, 540);

    touches->touchBegan(1, inside);
    // The zoom takes time, so frames must pass before the scale reaches 1.2; on release it is back
    // at 1 without a further frame.
    for (int i = 0; i < 10; ++i) director->stepFrame();
    EXPECT_FLOAT_EQ(item->getScale(), 1.2f);
    touches->touchEnded(1, inside);
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    EXPECT_EQ(taps, 1);

    item->setEnabled(false);
    EXPECT_EQ(item->getLabel()->getColor(), (Color3B{126, 126, 126}));
    // A disabled item ignores the whole tap, so the counter stays at 1 from the earlier one.
    touches->touchBegan(1, inside);
    touches->touchEnded(1, inside);
    EXPECT_EQ(taps, 1);
    item->setEnabled(true);
    EXPECT_EQ(item->getLabel()->getColor(), colors::white);
}

TEST_F(MenuItemLabelTest, ColourAndOpacityReachTheCharacters) {
    LabelBMFont* text = label("Title");
    MenuItemLabel* item = MenuItemLabel::create(text);
    Menu* menu = Menu::create({item});
    scene->addChild(menu);
    item->setColor({74, 44, 10});
    menu->setOpacity(0);
    EXPECT_EQ(text->getChildByTag(2)->getColor(), (Color3B{74, 44, 10}));
    EXPECT_EQ(text->getChildByTag(2)->getOpacity(), 0);
}
