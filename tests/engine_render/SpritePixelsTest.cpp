/*
 * Draws small generated images through Sprite on a headless renderer and compares chosen
 * screenshot pixels with colours worked out by hand. A test builds a scene, adds sprites to it,
 * takes a frame and hands the resulting Picture to expectSamples with a table of pixels. Node
 * positions count y upwards while samples count rows downwards, so a node at y 12 appears around
 * row 52 of the 64-pixel-high canvas. The director and the renderer outlive a single scene, so
 * some tests reset them or put a setting back.
 */
#include "RenderFixture.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/Texture.h"

using namespace engine;
using namespace render_test;

namespace {

// One pixel to check. Keep samples at least a pixel away from the edge of an area, where rounding
// or filtering could mix two colours.
struct Sample {
    int x, y;  // screenshot pixel, top left origin
    Rgb expected;
};

// A failed ASSERT leaves only this helper, not the test that called it, so the caller still runs
// its remaining steps. The label tells apart several pictures checked by one test.
void expectSamples(const Picture& picture, const std::vector<Sample>& samples, const std::string& label) {
    ASSERT_TRUE(picture.valid());
    for (const Sample& s : samples)
        EXPECT_TRUE(near(picture.at(s.x, s.y), s.expected)) << label << ": pixel (" << s.x << ", " << s.y << ") is "
                                                            << picture.at(s.x, s.y) << ", expected " << s.expected;
}

class SpritePixelsTest : public RenderTest {};

}  // namespace

// The quarters image (16 x 16) centred at (32, 32) covers pixels 24..39; the centres of its
// quarters on screen are (28, 28) top left, (36, 28) top right, (28, 36) bottom left, (36, 36).
TEST_F(SpritePixelsTest, PlacementRotationAndMirroring) {
    // setUp receives a sprite already placed at (32, 32) but not yet added to the scene, so a case
    // states only what differs from the upright picture.
    struct Case {
        const char* name;
        std::function<void(Sprite*)> setUp;
        std::vector<Sample> samples;
    };
    // Quarter turns and flips about the centre leave the square on pixels 24..39, so only the
    // colours change places: clockwise, red goes from top left to top right. Scaling by 2 in x
    // widens the sprite to 32 pixels, columns 16..47, which is why 14 and 49 must stay black.
    const std::vector<Case> cases = {
        {"upright",
         [](Sprite*) {},
         {{28, 28, kRed}, {36, 28, kGreen}, {28, 36, kBlue}, {36, 36, kWhite}, {22, 32, kBlack}, {41, 32, kBlack}}},
        {"rotated 90 clockwise about the centre",
         [](Sprite* s) { s->setRotation(90); },
         {{36, 28, kRed}, {36, 36, kGreen}, {28, 36, kWhite}, {28, 28, kBlue}}},
        // Anchor at the bottom left: the picture turns about (32, 32) into x 32..48, y 16..32.
        {"rotated 90 about the bottom-left anchor",
         [](Sprite* s) {
             // The range above is in node coordinates with y upwards; on screen the turned picture
             // fills rows 32..47. The red quarter's centre starts 4 right and 12 up from the
             // anchor, a clockwise turn makes that 12 right and 4 down, and so it is sampled at
             // (44, 36).
             s->setAnchorPoint({0, 0});
             s->setRotation(90);
         },
         {{44, 36, kRed}, {44, 44, kGreen}, {36, 44, kWhite}, {36, 36, kBlue}, {28, 28, kBlack}}},
        {"flipped in x",
         [](Sprite* s) { s->setFlipX(true); },
         {{28, 28, kGreen}, {36, 28, kRed}, {28, 36, kWhite}, {36, 36, kBlue}}},
        {"flipped in y",
         [](Sprite* s) { s->setFlipY(true); },
         {{28, 28, kBlue}, {36, 28, kWhite}, {28, 36, kRed}, {36, 36, kGreen}}},
        {"flipped in both",
         [](Sprite* s) { s->setFlipX(true), s->setFlipY(true); },
         {{28, 28, kWhite}, {36, 36, kRed}}},
        {"scaled 2x in x",
         [](Sprite* s) { s->setScaleX(2); },
         {{20, 28, kRed}, {44, 28, kGreen}, {14, 32, kBlack}, {49, 32, kBlack}}},
        {"tinted orange",
         [](Sprite* s) {
             // The tint multiplies each channel as a fraction of 255: white becomes the tint
             // itself, red keeps its 255, green drops to 128 and blue, times 0, turns black.
             s->setColor({255, 128, 0});
         },
         {{36, 36, {255, 128, 0}}, {28, 28, kRed}, {36, 28, {0, 128, 0}}, {28, 36, kBlack}}},
    };
    std::string image = writeQuarters(file("quarters.png"));
    for (const Case& c : cases) {
        // Starts each case from a fresh director and scene, so the sprite of the previous case
        // cannot show up in this picture.
        Director::getInstance()->reset();
        Scene* scene = runScene();
        Sprite* sprite = Sprite::create(image);
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition(32, 32);
        c.setUp(sprite);
        scene->addChild(sprite);
        expectSamples(frame(), c.samples, c.name);
    }
}

TEST_F(SpritePixelsTest, OpacityBlendsOverWhatIsBelow) {
    // A blue background makes the blend visible per channel: red and green come from the sprite
    // alone, while blue is full in both layers and must stay 255.
    Director::getInstance()->setClearColor({0, 0, 255, 255});
    Scene* scene = runScene();
    Sprite* sprite = Sprite::create(writeImage(file("white.png"), 8, 8, [](int, int) { return kWhite; }));
    sprite->setPosition(32, 32);
    // The weight is 128 / 255, about 0.5, so red and green become 255 * 0.5 + 0 = 128, and blue
    // 128 + 127 = 255.
    sprite->setOpacity(128);
    scene->addChild(sprite);
    expectSamples(frame(), {{32, 32, {128, 128, 255}}, {10, 10, kBlue}}, "half opaque white over blue");
    // Puts the usual clear colour back on the shared director. It is reached even if the picture
    // was invalid, since expectSamples returns only from itself.
    Director::getInstance()->setClearColor(kClear);
}

TEST_F(SpritePixelsTest, ZOrderDecidesWhatIsOnTop) {
    std::string red = writeImage(file("red.png"), 8, 8, [](int, int) { return kRed; });
    std::string green = writeImage(file("green.png"), 8, 8, [](int, int) { return kGreen; });
    Scene* scene = runScene();
    Sprite* first = Sprite::create(red);
    Sprite* second = Sprite::create(green);
    // The 8-pixel squares cover columns 26..33 and 30..37. Column 32 lies in both and shows the
    // order; 28 and 36 belong to one square each.
    first->setPosition(30, 32);
    second->setPosition(34, 32);
    // The sprite added first gets the higher z, so insertion order alone would give the wrong
    // answer at column 32.
    scene->addChild(first, 2);
    scene->addChild(second, 1);
    expectSamples(frame(), {{32, 32, kRed}, {28, 32, kRed}, {36, 32, kGreen}}, "higher z on top");

    second->setZOrder(2);  // equal z: the later arrival is on top
    expectSamples(frame(), {{32, 32, kGreen}}, "later equal on top");

    // A child with negative z is drawn below its parent, the others above.
    Sprite* below = Sprite::create(green);
    Sprite* above = Sprite::create(writeImage(file("white.png"), 8, 8, [](int, int) { return kWhite; }));
    Sprite* parent = Sprite::create(red);
    // The red parent covers columns 28..35. Child positions count from its bottom-left corner, not
    // from its centre, so the child at x 0 is centred on column 28 and the one at x 12 on column
    // 40.
    parent->setPosition(32, 12);
    below->setPosition(0, 4);  // in the parent's space: half under its left edge
    above->setPosition(12, 4);
    parent->addChild(below, -1);
    parent->addChild(above, 1);
    above->setColor({0, 0, 255});
    scene->addChild(parent, 5);
    // Column 30 is covered by both the parent and the green child, so red there proves the child
    // is underneath; column 26 shows the child's free half.
    expectSamples(frame(), {{26, 52, kGreen}, {30, 52, kRed}, {40, 52, kBlue}}, "negative z below the parent");
}

TEST_F(SpritePixelsTest, ARectOfTheImageShowsOnlyThatPart) {
    Scene* scene = runScene();
    // The rectangle is in image pixels from the top left, so (8, 0) picks the green quarter.
    Sprite* sprite = Sprite::create(writeQuarters(file("quarters.png")), Rect(8, 0, 8, 8));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(8, 8));
    EXPECT_EQ(sprite->textureRect(), Rect(8, 0, 8, 8));
    sprite->setPosition(32, 32);
    scene->addChild(sprite);
    // The sprite shrinks to 8 x 8 around its position, pixels 28..35. The two black samples would
    // be covered if the whole 16 x 16 image were drawn.
    expectSamples(frame(), {{29, 29, kGreen}, {34, 34, kGreen}, {32, 26, kBlack}, {26, 32, kBlack}}, "top-right rect");

    // Re-initialising with another rectangle of the same image (the classic change-image idiom).
    ASSERT_TRUE(sprite->initWithFile(writeQuarters(file("quarters2.png")), Rect(0, 8, 8, 8)));
    // The sprite was neither moved nor added again, so this also checks that a new init keeps its
    // position and its place in the scene.
    expectSamples(frame(), {{32, 32, kBlue}}, "bottom-left rect");
}

TEST_F(SpritePixelsTest, RenderTargetKeepsThePictureUprightAndCanBeSaved) {
    RefPtr<Texture> target = Texture::createRenderTarget(renderer(), 16, 16);
    ASSERT_NE(target, nullptr);
    Sprite* source = Sprite::create(writeQuarters(file("quarters.png")));
    // Centres the 16 x 16 sprite on the target, whose coordinates start at its own bottom-left
    // corner.
    source->setPosition(8, 8);
    Color4B clear{0, 0, 0, 255};
    renderer().beginTarget(target, &clear);
    // The source has no parent and belongs to no scene, so visiting it with the identity transform
    // is what draws it. The visit has to stay between beginTarget and endTarget, or it would not
    // land in the target.
    source->visit(renderer(), AffineTransform::identity());
    renderer().endTarget();
    ASSERT_TRUE(renderer().saveTexture(target, file("target.png")));
    expectSamples(Picture(file("target.png")), {{4, 4, kRed}, {12, 4, kGreen}, {4, 12, kBlue}, {12, 12, kWhite}},
                  "target file");

    // Saving and drawing read the target by different routes, so both are checked: a vertical flip
    // in just one of them would pass the other check.
    Scene* scene = runScene();
    Sprite* shown = Sprite::createWithTexture(target);
    shown->setPosition(32, 32);
    scene->addChild(shown);
    expectSamples(frame(), {{28, 28, kRed}, {36, 28, kGreen}, {28, 36, kBlue}, {36, 36, kWhite}}, "target on screen");
}

TEST_F(SpritePixelsTest, AHighDensityTargetIsShownAtItsSizeInPoints) {
    RefPtr<Texture> target = Texture::createRenderTarget(renderer(), 16, 16);
    // Set before drawing and before a sprite is made from the target, because both work with its
    // size in points.
    target->setContentScale(2);  // 8 x 8 points
    RefPtr<Sprite> source = Sprite::create(writeQuarters(file("quarters.png")));
    // At half scale the 16-point image is 8 points wide, and centred on (4, 4) it exactly fills
    // the 8 x 8 point target, hence all 16 x 16 pixels.
    source->setScale(0.5f);
    source->setPosition(4, 4);
    renderer().beginTarget(target.get(), &kClear);
    source->visit(renderer(), AffineTransform::identity());
    renderer().endTarget();

    Scene* scene = runScene();
    Sprite* shown = Sprite::createWithTexture(target.get());
    // The content size is in points but the texture rectangle stays in pixels, so the two differ
    // by the content scale.
    EXPECT_EQ(shown->getContentSize(), Size(8, 8));
    EXPECT_EQ(shown->textureRect(), Rect(0, 0, 16, 16));
    shown->setPosition(32, 32);
    scene->addChild(shown);
    expectSamples(frame(), {{29, 29, kRed}, {34, 29, kGreen}, {29, 34, kBlue}, {34, 34, kWhite}, {26, 32, kBlack}},
                  "dense target");
}

TEST_F(SpritePixelsTest, TexturesSurviveAClosedAndReopenedRenderer) {
    std::string image = writeQuarters(file("quarters.png"));
    renderer().close();
    // Loaded while no renderer is open: the pixels wait for the next one.
    RefPtr<Sprite> sprite = Sprite::create(image);
    ASSERT_TRUE(renderer().openHeadless(kCanvas, kCanvas));
    Scene* scene = runScene();
    sprite->setPosition(32, 32);
    scene->addChild(sprite);
    expectSamples(frame(), {{28, 28, kRed}, {36, 36, kWhite}}, "first renderer");

    // This time the texture has already been drawn with the renderer that goes away. The scene and
    // sprite are kept and nothing is loaded from the file again by the test, so the same pixels
    // must reappear from what the texture itself can restore.
    renderer().close();
    ASSERT_TRUE(renderer().openHeadless(kCanvas, kCanvas));
    Director::getInstance()->setRenderer(&renderer());
    expectSamples(frame(), {{28, 28, kRed}, {36, 36, kWhite}}, "reopened renderer");
}
