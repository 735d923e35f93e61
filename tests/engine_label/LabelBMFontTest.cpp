/*
 * Builds labels from the fixture font and checks the sprites they consist of: one child per placed
 * character, tagged with the character's index in the text. Text, width, colour and font are then
 * changed to see which sprites are reused, dropped or made again, and one test renders a label to
 * count its draw calls. Director, font cache and texture cache are shared, so the fixture clears
 * them after each test.
 */
#include "FontFixture.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/label/LabelBMFont.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace label_test;

namespace {

constexpr Color3B kRed{255, 0, 0};
constexpr Color3B kBlue{0, 0, 255};

class LabelBMFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        // The directory is named after the running test, which keeps the font files of different
        // tests apart.
        dir = testing_support::freshTempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        fnt = writeFixtureFont(dir);
    }
    void TearDown() override {
        Director::getInstance()->reset();
        Director::getInstance()->setRenderer(nullptr);
        BMFontConfiguration::purgeCache();
        TextureCache::getInstance()->removeAllTextures();
    }
    // Null when no child has that tag, as for a line break or a removed character.
    Sprite* character(LabelBMFont* label, int index) { return dynamic_cast<Sprite*>(label->getChildByTag(index)); }

    std::string dir, fnt;
};

}  // namespace

TEST_F(LabelBMFontTest, EveryCharacterIsASpriteOfThePageTaggedWithItsIndex) {
    LabelBMFont* label = LabelBMFont::create("ab a", fnt);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->className(), "LabelBMFont");
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The advances add up to the width: 8 for a, -2 kerning, 8 for b, 4 for the blank and 8 for
    // the last a make 26.
    EXPECT_EQ(label->getContentSize(), Size(26, 10));
    // The blank gets a sprite too, although its glyph is 0 x 0.
    EXPECT_EQ(label->getChildrenCount(), 4u);
    Sprite* b = character(label, 1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->textureRect(), Rect(8, 0, 6, 8));
    // x is 8 - 2 + 1 + 3: advance of a, kerning, offset and half the width. y is 10 - 2 - 4: line
    // height less offset and half the height.
    EXPECT_EQ(b->getPosition(), Vec2(10, 4));
    EXPECT_EQ(b->getTexture()->path(), dir + "/fixture.bmp");
    EXPECT_EQ(character(label, 3)->getPosition().x, 14 + 4 + 1 + 3);  // after the blank's advance of 4
    EXPECT_EQ(label->getString(), "ab a");
    EXPECT_EQ(label->getFontName(), fnt);
}

TEST_F(LabelBMFontTest, SingleCharactersKeepTheirColourUntilTheLabelColourIsSet) {
    LabelBMFont* label = LabelBMFont::create("aaaa", fnt);
    character(label, 2)->setColor(kRed);
    // Opacity reaches all characters but leaves their colours alone, so the red one stays red.
    label->setOpacity(100);
    EXPECT_EQ(character(label, 2)->getColor(), kRed);
    EXPECT_EQ(character(label, 2)->getOpacity(), 100);
    EXPECT_EQ(character(label, 1)->getOpacity(), 100);
    label->setColor(kBlue);
    EXPECT_EQ(character(label, 2)->getColor(), kBlue);
    EXPECT_EQ(character(label, 0)->getColor(), kBlue);
}

TEST_F(LabelBMFontTest, SetStringLaysOutAgainReusingAndDroppingCharacters) {
    LabelBMFont* label = LabelBMFont::create("aaaa", fnt);
    label->setColor(kBlue);
    Sprite* first = character(label, 0);
    character(label, 1)->setColor(kRed);
    label->setString("b\na");
    // Of the indices 0 to 3 only 0 and 2 have a glyph in "b\na"; the sprites at 1 and 3 are
    // dropped, the red one among them.
    EXPECT_EQ(label->getChildrenCount(), 2u);
    EXPECT_EQ(character(label, 0), first);  // reused, with the new glyph
    EXPECT_EQ(first->textureRect(), Rect(8, 0, 6, 8));
    EXPECT_EQ(character(label, 1), nullptr);  // the line break
    EXPECT_EQ(character(label, 2)->getColor(), kBlue);
    EXPECT_EQ(label->getContentSize(), Size(8, 20));
    label->setString("");
    EXPECT_EQ(label->getChildrenCount(), 0u);
}

TEST_F(LabelBMFontTest, ACharacterRemovedByItsUserIsMadeAgain) {
    LabelBMFont* label = LabelBMFont::create("ab", fnt);
    // The child is taken away behind the label's back, so the label must not go on using a sprite
    // it remembers for index 1.
    label->removeChild(character(label, 1));
    label->setColor(kRed);  // must not touch the removed sprite
    label->setString("ba");
    ASSERT_NE(character(label, 1), nullptr);
    EXPECT_EQ(label->getChildrenCount(), 2u);
}

TEST_F(LabelBMFontTest, WidthAndAlignmentShapeTheLabel) {
    LabelBMFont* label = LabelBMFont::create("aa aa", fnt, 20, TextAlignment::Right);
    // Both words on one line would need 16 + 4 + 16 = 36, more than 20, so the text wraps into two
    // lines of 16.
    EXPECT_EQ(label->getContentSize(), Size(16, 20));
    // Index 3 starts the second line. Both lines are equally wide, so right alignment shifts
    // nothing: x = 1 + 3 and y = 10 - 4 - 3.
    EXPECT_EQ(character(label, 3)->getPosition(), Vec2(4, 3));
    // Width 0 turns wrapping off, which brings back the single line of 36.
    label->setWidth(0);
    EXPECT_EQ(label->getContentSize(), Size(36, 10));
}

TEST_F(LabelBMFontTest, ABrokenFontGivesNull) {
    Log::clear();
    EXPECT_EQ(LabelBMFont::create("a", dir + "/missing.fnt"), nullptr);
    EXPECT_EQ(Log::lines().size(), 1u);
    LabelBMFont* label = LabelBMFont::create("a", fnt);
    EXPECT_FALSE(label->setFntFile(dir + "/missing.fnt"));
    // A failed change of font leaves the label with the one it had.
    EXPECT_EQ(label->getFontName(), fnt);
}

TEST_F(LabelBMFontTest, AllCharactersOfOnePageAreOneDrawCall) {
    Renderer renderer;
    ASSERT_TRUE(renderer.openHeadless(64, 64));
    Director::getInstance()->setRenderer(&renderer);
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    LabelBMFont* label = LabelBMFont::create("ab ab\nabba", fnt);
    label->setPosition(32, 32);
    scene->addChild(label);
    Director::getInstance()->stepFrame();
    EXPECT_EQ(renderer.lastFrameDrawCalls(), 1);
    // Five characters on the first line, the blank included, and four on the second; the line
    // break adds no quad.
    EXPECT_EQ(renderer.lastFrameQuads(), 9);
    // The renderer is local and dies when this body ends, before TearDown runs, so the director
    // has to let go of it here.
    Director::getInstance()->reset();
    Director::getInstance()->setRenderer(nullptr);
}

TEST_F(LabelBMFontTest, PackFontsShowTheirText) {
    LabelBMFont* label = LabelBMFont::create("Score 1234", testing_support::assetDir() + "/fonts/fntXX_22.fnt");
    ASSERT_NE(label, nullptr);
    // Nine visible characters and the blank.
    EXPECT_EQ(label->getChildrenCount(), 10u);
    EXPECT_GT(label->getContentSize().width, 50);
    EXPECT_EQ(label->getContentSize().height, 22);
    // Index 6 is the digit 1, the first character after the blank at index 5.
    ASSERT_NE(character(label, 6), nullptr);
    EXPECT_NE(character(label, 6)->getTexture(), nullptr);
}
