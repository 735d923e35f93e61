/*
 * Draws coloured quads and sprites straight through the shared 64 x 64 headless renderer and reads
 * the result back from PNG files. A test begins a frame, adds its quads and calls shot(), which
 * ends the frame and takes the screenshot. World y runs upwards while picture rows run downwards
 * from the top, so a quad at the bottom of the world is checked at high row numbers. Render
 * targets are opened and closed in pairs, and drawing goes to the innermost one.
 */
#include "RenderFixture.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/Texture.h"

using namespace engine;
using namespace render_test;

namespace {

class RendererTest : public RenderTest {
protected:
    /// An untextured quad of one colour over the world rectangle.
    void fill(Rect r, Color4B color, BlendMode blend = BlendMode::Alpha) {
        // The corners go bottom left, bottom right, top left, top right: row by row, not around
        // the edge.
        const QuadVertex quad[4] = {{{r.minX(), r.minY()}, color},
                                    {{r.maxX(), r.minY()}, color},
                                    {{r.minX(), r.maxY()}, color},
                                    {{r.maxX(), r.maxY()}, color}};
        renderer().addQuad(nullptr, blend, quad);
    }

    Picture shot() {
        renderer().endFrame();
        std::string path = file("shot.png");
        EXPECT_TRUE(renderer().screenshot(path));
        return Picture(path);
    }
};

}  // namespace

TEST_F(RendererTest, WorldPointsMapToPixelsWithYUpAndUntexturedQuadsUseTheirColour) {
    EXPECT_EQ(renderer().pointSize(), Size(kCanvas, kCanvas));
    EXPECT_EQ(renderer().pixelRatio(), 1.0f);
    EXPECT_FALSE(renderer().driverName().empty());
    renderer().beginFrame(kClear);
    fill(Rect(0, 0, 16, 8), {255, 0, 0, 255});  // bottom left corner of the world
    Picture picture = shot();
    // World y 0 to 8 is rows 56 to 63 of the picture, and x 0 to 16 is columns 0 to 15. The two
    // red points lie inside; the others are just above and just to the right.
    EXPECT_TRUE(near(picture.at(2, 62), kRed));
    EXPECT_TRUE(near(picture.at(14, 57), kRed));
    EXPECT_TRUE(near(picture.at(2, 54), kBlack));
    EXPECT_TRUE(near(picture.at(18, 62), kBlack));
}

TEST_F(RendererTest, TheClipKeepsDrawingInsideItsRectangle) {
    renderer().beginFrame(kClear);
    Rect lowerLeft(0, 0, 32, 32);
    renderer().setClip(&lowerLeft);
    fill(Rect(0, 0, kCanvas, kCanvas), {255, 255, 255, 255});
    // The white quad must stay clipped although the clip is lifted before the frame ends. The
    // green quad lies outside the old clip, at rows 8 to 15, so it shows that the lifting worked.
    renderer().setClip(nullptr);
    fill(Rect(48, 48, 8, 8), {0, 255, 0, 255});
    Picture picture = shot();
    EXPECT_TRUE(near(picture.at(16, 48), kWhite));
    EXPECT_TRUE(near(picture.at(48, 48), kBlack));
    EXPECT_TRUE(near(picture.at(16, 16), kBlack));
    EXPECT_TRUE(near(picture.at(52, 12), kGreen));
}

TEST_F(RendererTest, AMaskCutsARenderTargetToItsAlpha) {
    RefPtr<Texture> target = Texture::createRenderTarget(renderer(), 16, 16);
    RefPtr<Sprite> content = Sprite::create(writeQuarters(file("quarters.png")));
    content->setPosition(8, 8);
    Color4B transparent{0, 0, 0, 0};
    renderer().beginTarget(target.get(), &transparent);
    content->visit(renderer(), AffineTransform::identity());
    fill(Rect(0, 0, 8, 16), {0, 0, 0, 255}, BlendMode::MaskAlpha);  // left half kept
    fill(Rect(8, 0, 8, 16), {0, 0, 0, 0}, BlendMode::MaskAlpha);    // right half cut away
    renderer().endTarget();

    renderer().beginFrame({0, 0, 255, 255});
    RefPtr<Sprite> masked = Sprite::createWithTexture(target.get());
    // This mode adds the source colour as it stands, so the right half shows plain blue only if
    // the mask removed the colour along with the alpha.
    masked->setBlendMode(BlendMode::PremultipliedAlpha);
    masked->setPosition(32, 32);
    masked->visit(renderer(), AffineTransform::identity());
    Picture picture = shot();
    // Centred on (32, 32), the 16 x 16 sprite covers columns and rows 24 to 39, so (28, 28) falls
    // in its top left quarter.
    EXPECT_TRUE(near(picture.at(28, 28), kRed)) << picture.at(28, 28);
    EXPECT_TRUE(near(picture.at(36, 28), kBlue)) << picture.at(36, 28);  // green cut: the clear shows
    EXPECT_TRUE(near(picture.at(36, 36), kBlue)) << picture.at(36, 36);  // white cut
}

TEST_F(RendererTest, AFailedTargetDropsItsDrawingAndKeepsTheStackBalanced) {
    RefPtr<Texture> outer = Texture::createRenderTarget(renderer(), 8, 8);
    RefPtr<Texture> image = TextureCache::getInstance()->addImage(writeQuarters(file("not-a-target.png")));
    renderer().beginFrame(kClear);
    renderer().beginTarget(outer.get(), &kClear);
    renderer().beginTarget(image.get());  // an image, not a target
    fill(Rect(0, 0, 8, 8), {255, 0, 0, 255});
    // The failed begin still needs its own end; without it the next quad would not reach the outer
    // target.
    renderer().endTarget();
    fill(Rect(0, 0, 4, 8), {0, 255, 0, 255});  // back in the outer target
    renderer().endTarget();
    fill(Rect(60, 0, 4, 4), {0, 0, 255, 255});  // back on the screen
    renderer().endFrame();
    // Three quads were added and the red one was dropped. The count is read before shot(), which
    // calls endFrame() again.
    EXPECT_EQ(renderer().lastFrameQuads(), 2);

    ASSERT_TRUE(renderer().saveTexture(outer.get(), file("outer.png")));
    Picture inside(file("outer.png"));
    EXPECT_TRUE(near(inside.at(1, 4), kGreen)) << inside.at(1, 4);
    EXPECT_TRUE(near(inside.at(6, 4), kBlack)) << inside.at(6, 4);
    Picture screen = shot();
    EXPECT_TRUE(near(screen.at(62, 62), kBlue)) << screen.at(62, 62);
    // The red and green quads would both cover this point if they had leaked onto the screen.
    EXPECT_TRUE(near(screen.at(2, 60), kBlack)) << screen.at(2, 60);
}

TEST_F(RendererTest, BlendModesCombineWithWhatIsBelow) {
    struct Case {
        BlendMode blend;
        Color4B colour;  // the quad's, over blue
        Rgb expected;
    };
    const std::vector<Case> cases = {
        {BlendMode::Alpha, {255, 0, 0, 128}, {128, 0, 127}},
        {BlendMode::PremultipliedAlpha, {128, 0, 0, 128}, {128, 0, 127}},
        {BlendMode::Additive, {255, 0, 0, 255}, {255, 0, 255}},
        {BlendMode::Additive, {255, 0, 0, 128}, {128, 0, 255}},
        {BlendMode::None, {255, 0, 0, 0}, {255, 0, 0}},
    };
    // Each case starts from a fresh blue frame. For Alpha at 128, red is 255 * 128 / 255 = 128 and
    // the blue left is 255 - 128 = 127; Additive leaves blue at 255. None ignores alpha, so even
    // alpha 0 gives full red.
    for (const Case& c : cases) {
        renderer().beginFrame({0, 0, 255, 255});
        fill(Rect(0, 0, 8, 8), c.colour, c.blend);
        Picture picture = shot();
        EXPECT_TRUE(near(picture.at(4, 60), c.expected))
            << static_cast<int>(c.blend) << ": " << picture.at(4, 60) << ", expected " << c.expected;
    }
}
