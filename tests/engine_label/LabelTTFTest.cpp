/*
 * Checks that text labels render into a texture matching their size, that line breaks and a fixed
 * box decide the content size, and that font names resolve to font files. Each test creates labels
 * and reads their state back. SetUp points FileUtils at the test assets before a label is made,
 * and TearDown drains the release pool once the test is done with its labels.
 */
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/label/LabelTTF.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class LabelTTFTest : public ::testing::Test {
protected:
    void SetUp() override { FileUtils::setAssetRoot(testing_support::assetDir()); }
    void TearDown() override { ReleasePool::drain(); }
};

}  // namespace

TEST_F(LabelTTFTest, RendersTheTextIntoATextureOfItsSize) {
    LabelTTF* label = LabelTTF::create("Insert Text", "Helvetica", 25);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->className(), "LabelTTF");
    ASSERT_NE(label->getTexture(), nullptr);
    const Size size = label->getContentSize();
    EXPECT_GT(size.width, 60);
    EXPECT_GT(size.height, 20);
    // The texture is as wide as the label in whole pixels, so one unit of content size is one
    // pixel here.
    EXPECT_EQ(label->getTexture()->pixelWidth(), static_cast<int>(size.width));
    // Setting a longer text must render it again: the new width is compared with the size copied
    // before the change.
    label->setString("Insert Text, and more");
    EXPECT_GT(label->getContentSize().width, size.width);
    EXPECT_EQ(label->getString(), "Insert Text, and more");
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(LabelTTFTest, LinesBreakAndDimensionsFixTheSize) {
    LabelTTF* one = LabelTTF::create("Line", "Arial", 20);
    LabelTTF* two = LabelTTF::create("Line\nLine", "Arial", 20);
    EXPECT_EQ(two->getContentSize().width, one->getContentSize().width);
    // Two lines need not be exactly twice as high as one, hence 1.8; a line height of 20 would
    // require more than 36.
    EXPECT_GT(two->getContentSize().height, 1.8f * one->getContentSize().height);
    LabelTTF* boxed = LabelTTF::create("several words that wrap", "Arial", 20, Size(80, 120), TextAlignment::Left);
    EXPECT_EQ(boxed->getContentSize(), Size(80, 120));
    LabelTTF* empty = LabelTTF::create("", "Arial", 20);
    EXPECT_EQ(empty->getContentSize().width, 0);
}

TEST_F(LabelTTFTest, UnknownFontsFallBackToTheDefaultWithOneLogLine) {
    struct Case {
        const char* name;
        const char* file;
        std::size_t logLines;
    };
    const std::vector<Case> cases = {
        {"Rockwell Condensed", "fonts/DejaVuSans.ttf", 0},
        {"Helvetica-Bold", "fonts/DejaVuSans-Bold.ttf", 0},
        {"fonts/DejaVuSans-Bold.ttf", "fonts/DejaVuSans-Bold.ttf", 0},
        {"No Such Font", "fonts/DejaVuSans.ttf", 1},
        {"fonts/missing.ttf", "fonts/DejaVuSans.ttf", 1},
    };
    for (const Case& c : cases) {
        // Cleared for each case, since a line logged by an earlier fallback would otherwise be
        // counted again.
        Log::clear();
        LabelTTF* label = LabelTTF::create("Text", c.name, 18);
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(label->fontFile(), c.file) << c.name;
        // The requested name is kept even when the text is drawn with the fallback file.
        EXPECT_EQ(label->getFontName(), c.name);
        EXPECT_NE(label->getTexture(), nullptr) << c.name;
        EXPECT_EQ(Log::lines().size(), c.logLines) << c.name;
    }
}
