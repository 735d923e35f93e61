/*
 * Writes property list sheets and pictures by hand, loads them through SpriteFrameCache and checks
 * the frames, the sprites made from them and the pixels drawn. plist() wraps a test's frame
 * entries in a complete document, writeText() saves it, and the cache then turns it into named
 * frames. The animation test takes its frames from single image files instead and steps the
 * director by hand to see which one is showing. Frame names are shared through the cache, so a
 * test that reuses a name must empty it first.
 */
#include "RenderFixture.h"

#include "engine/actions/Animate.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

#include <fstream>

using namespace engine;
using namespace render_test;

namespace {

class SpriteFramesTest : public RenderTest {};

// Both string arguments go in unescaped, so they must already be well-formed key and value pairs.
// The format number comes after the frames, so a reader meets the entries before it knows how to
// interpret them. The document type line and the XML comment are there for the reader to step
// over.
std::string plist(int format, const std::string& frames, const std::string& metadataExtra = "") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n" +
           frames +
           "  </dict>\n  <!-- written by hand -->\n  <key>metadata</key>\n  <dict>\n    <key>format</key><integer>" +
           std::to_string(format) + "</integer>\n" + metadataExtra + "  </dict>\n</dict>\n</plist>\n";
}

// The temporary stream closes at the end of the statement, so the text is on disk when the cache
// opens it.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

}  // namespace

TEST_F(SpriteFramesTest, EveryPlistFormatGivesTheSameFrame) {
    // One frame: rect (2, 3, 5, 6) of the sheet, trimmed from 9 x 10 with its centre moved by (1, -1).
    const std::vector<std::pair<int, std::string>> sheets = {
        {0,
         "<key>f.png</key><dict><key>x</key><real>2</real><key>y</key><integer>3</integer>"
         "<key>width</key><integer>5</integer><key>height</key><integer>6</integer>"
         "<key>offsetX</key><real>1</real><key>offsetY</key><real>-1</real>"
         "<key>originalWidth</key><integer>9</integer><key>originalHeight</key><integer>-10</integer></dict>\n"},
        {1,
         "<key>f.png</key><dict><key>frame</key><string>{{2,3},{5,6}}</string>"
         "<key>offset</key><string>{1,-1}</string><key>sourceSize</key><string>{9,10}</string></dict>\n"},
        {2,
         "<key>f.png</key><dict><key>frame</key><string>{{2, 3}, {5, 6}}</string><key>rotated</key><false/>"
         "<key>offset</key><string>{1,-1}</string><key>sourceColorRect</key><string>{{3,3},{5,6}}</string>"
         "<key>sourceSize</key><string>{9,10}</string></dict>\n"},
        {3,
         "<key>f.png</key><dict><key>aliases</key><array><string>alias.png</string></array>"
         "<key>spriteOffset</key><string>{1,-1}</string><key>spriteSize</key><string>{5,6}</string>"
         "<key>spriteSourceSize</key><string>{9,10}</string><key>textureRect</key><string>{{2,3},{5,6}}</string>"
         "<key>textureRotated</key><false/></dict>\n"},
    };
    std::string sheet = writeQuarters(file("sheet.png"));
    for (const auto& [format, frames] : sheets) {
        // The four sheets use the same frame name; without this, a frame left from the previous
        // format could pass for the new one.
        SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        std::string list = file("sheet" + std::to_string(format) + ".plist");
        writeText(list, plist(format, frames));
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(list, sheet)) << format;
        SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName("f.png");
        ASSERT_NE(frame, nullptr) << format;
        EXPECT_EQ(frame->getRect(), Rect(2, 3, 5, 6)) << format;
        EXPECT_FALSE(frame->isRotated()) << format;
        EXPECT_EQ(frame->getOffset(), Vec2(1, -1)) << format;
        // The format 0 entry gives its original height as -10 and still has to yield 10, so the
        // sign is dropped.
        EXPECT_EQ(frame->getOriginalSize(), Size(9, 10)) << format;
        Sprite* sprite = Sprite::createWithSpriteFrameName("f.png");
        ASSERT_NE(sprite, nullptr);
        // The sprite takes the untrimmed size, 9 x 10, and not the 5 x 6 that is stored in the
        // sheet.
        EXPECT_EQ(sprite->getContentSize(), Size(9, 10));
        EXPECT_TRUE(sprite->isFrameDisplayed(frame));
    }
    // The alias appears in the format 3 entry alone. That sheet is loaded last, so its names are
    // still in the cache after the loop.
    EXPECT_NE(SpriteFrameCache::getInstance()->spriteFrameByName("alias.png"), nullptr);
    Log::clear();
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nope.png"), nullptr);
    EXPECT_EQ(Log::lines().size(), 1u);
}

TEST_F(SpriteFramesTest, ARotatedTrimmedFrameIsDrawnUprightInItsPlace) {
    // The picture is 8 x 4, left half red, right half green; the packer stored it turned clockwise
    // at (2, 0) of an 8 x 8 sheet, so there its top half is red and its bottom half green.
    std::string sheet = writeImage(file("sheet.png"), 8, 8, [](int x, int y) {
        // Turned on its side, the 8 x 4 picture fills columns 2 to 5 and all 8 rows. Blue
        // surrounds it, so reading the sheet without the turn would bring in a colour that the
        // picture does not have.
        if (x < 2 || x >= 6) return kBlue;
        return y < 4 ? kRed : kGreen;
    });
    // The frame entry gives the upright size, 8 x 4, although the sheet holds it as 4 wide and 8
    // high.
    writeText(file("sheet.plist"), plist(2,
                                         "<key>pic</key><dict><key>frame</key><string>{{2,0},{8,4}}</string>"
                                         "<key>rotated</key><true/><key>offset</key><string>{2,0}</string>"
                                         "<key>sourceSize</key><string>{12,4}</string></dict>\n",
                                         "<key>textureFileName</key><string>sheet.png</string>\n"));
    // No picture is passed here: the sheet is found through textureFileName, and the next line
    // shows that the bare name was resolved to the list's own folder.
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(file("sheet.plist")));
    EXPECT_NE(TextureCache::getInstance()->textureForKey(sheet), nullptr);

    Scene* scene = runScene();
    Sprite* sprite = Sprite::createWithSpriteFrameName("pic");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(12, 4));
    // Content x 26..38 on screen; the 8-wide picture sits 2 right of the content's centre: 30..38.
    sprite->setPosition(32, 32);
    scene->addChild(sprite);
    Picture shown = frame();
    // Column 28 lies in the trimmed margin, which counts towards the content size but draws
    // nothing. Red covers 30 to 34 and green 34 to 38, so 39 is past the end.
    EXPECT_TRUE(near(shown.at(28, 31), kBlack)) << shown.at(28, 31);
    EXPECT_TRUE(near(shown.at(31, 31), kRed)) << shown.at(31, 31);
    EXPECT_TRUE(near(shown.at(36, 31), kGreen)) << shown.at(36, 31);
    EXPECT_TRUE(near(shown.at(39, 31), kBlack)) << shown.at(39, 31);

    sprite->setFlipX(true);  // the picture and its offset mirror: 26..34, green on the left
    Picture flipped = frame();
    EXPECT_TRUE(near(flipped.at(27, 31), kGreen)) << flipped.at(27, 31);
    EXPECT_TRUE(near(flipped.at(33, 31), kRed)) << flipped.at(33, 31);
    // The offset changes sign with the flip: 32 - 2 + 4 = 34 is the right edge, so column 36 is
    // now empty margin.
    EXPECT_TRUE(near(flipped.at(36, 31), kBlack)) << flipped.at(36, 31);
}

TEST_F(SpriteFramesTest, AnimateShowsEachFrameInTimeAndCanRestoreTheOriginal) {
    std::string a = writeImage(file("a.png"), 4, 4, [](int, int) { return kRed; });
    std::string b = writeImage(file("b.png"), 4, 4, [](int, int) { return kGreen; });
    std::string c = writeImage(file("c.png"), 4, 4, [](int, int) { return kBlue; });
    for (bool restore : {false, true}) {
        // The second round starts from a clean director, so the first round's scene and action are
        // gone.
        Director::getInstance()->reset();
        Scene* scene = runScene();
        // The sprite starts on a picture that the animation does not contain, so a restored
        // original differs from the last frame shown.
        Sprite* sprite = Sprite::create(c);
        scene->addChild(sprite);
        Animation* animation = Animation::create();
        ASSERT_TRUE(animation->addSpriteFrameWithFileName(a));
        animation->addSpriteFrame(SpriteFrame::create(b, Rect(0, 0, 4, 4)), 2);  // twice as long
        animation->setDelayPerUnit(0.1f);
        animation->setLoops(2);
        animation->setRestoreOriginalFrame(restore);
        // One unit for the first frame and two for the second make three units of 0.1 seconds.
        // This is the length of one loop; the two loops take 0.6.
        EXPECT_FLOAT_EQ(animation->getDuration(), 0.3f);
        sprite->runAction(Animate::create(animation));

        // 60 frames a second: a 0..0.1, b 0.1..0.3, then again.
        std::vector<std::pair<int, std::string>> expected = {{1, a}, {4, a}, {10, b}, {17, b}, {22, a}, {28, b}};
        // Counts the steps since the action was started; the step taken inside runScene() came
        // earlier. Changes fall near steps 6, 18, 24 and 36, and the sampled steps keep clear of
        // them so that rounding cannot decide the result. Step 22, for example, is about 0.37
        // seconds, or 0.07 into the second loop, where the first picture shows again.
        int stepped = 0;
        for (const auto& [atFrame, image] : expected) {
            for (; stepped < atFrame; ++stepped) Director::getInstance()->stepFrame();
            EXPECT_EQ(sprite->imagePath(), image) << "frame " << atFrame << (restore ? " restoring" : "");
        }
        // Two loops last 36 steps, so at 40 the action has ended and removed itself.
        for (; stepped < 40; ++stepped) Director::getInstance()->stepFrame();
        EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
        EXPECT_EQ(sprite->imagePath(), restore ? c : b);
    }
}

TEST_F(SpriteFramesTest, MalformedSheetsAreRefusedWithALogLine) {
    std::string sheet = writeQuarters(file("sheet.png"));
    // Each sheet fails for its own reason: the first stops with its elements still open, the
    // second is well-formed but names format 7, and the third has no frames entry.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"truncated.plist", plist(1, "<key>f</key><dict>").substr(0, 200)},
        {"unknown.plist", plist(7, "<key>f</key><dict><key>frame</key><string>{{0,0},{1,1}}</string></dict>")},
        {"noframes.plist", "<plist version=\"1.0\"><dict><key>x</key><string>y</string></dict></plist>"},
    };
    for (const auto& [name, text] : bad) {
        writeText(file(name), text);
        // Clearing inside the loop makes the count belong to one sheet.
        Log::clear();
        EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(file(name), sheet)) << name;
        EXPECT_EQ(Log::lines().size(), 1u) << name;
    }
    Log::clear();
    EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(file("absent.plist"), sheet));
    // An ASSERT, because the next line reads element 0. The message must name the list that could
    // not be opened, not the picture, which exists.
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].find("absent.plist"), std::string::npos);
}
