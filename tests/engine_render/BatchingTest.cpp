/*
 * Checks how the renderer gathers quads into draw calls. Sprites are drawn through the director or
 * visited by hand between beginFrame and endFrame, and the counts of the last frame are then
 * compared with the runs expected. A run goes on while texture, blend mode and render target stay
 * the same, and drawing order is kept, so equal quads that are not neighbours are not merged.
 */
#include "RenderFixture.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/Texture.h"

using namespace engine;
using namespace render_test;

namespace {
class BatchingTest : public RenderTest {};
}  // namespace

// Each change of texture or blending starts a new call, so "ababababab" needs ten for ten sprites,
// while the same letters grouped need two. In "aaa+a+aaa" the runs are three alpha, two additive
// and two alpha sprites.
TEST_F(BatchingTest, ConsecutiveQuadsOfOneTextureAndBlendAreOneDrawCall) {
    std::string a = writeImage(file("a.png"), 4, 4, [](int, int) { return kRed; });
    std::string b = writeImage(file("b.png"), 4, 4, [](int, int) { return kGreen; });
    struct Case {
        const char* name;
        std::string textures;  // one letter per sprite, in drawing order; '+' = additive blending
        int drawCalls;
    };
    const std::vector<Case> cases = {
        {"one texture", "aaaaaaaaaa", 1},
        {"alternating", "ababababab", 10},
        {"grouped", "aaaaabbbbb", 2},
        {"blend change splits a run", "aaa+a+aaa", 3},
        {"nothing", "", 0},
    };
    for (const Case& c : cases) {
        // Each case gets a new scene, as sprites left over from the case before would add to the
        // counts.
        Director::getInstance()->reset();
        Scene* scene = runScene();
        int quads = 0;
        for (std::size_t i = 0; i < c.textures.size(); ++i) {
            char letter = c.textures[i];
            bool additive = letter == '+';
            // The '+' belongs to the letter after it, so both are consumed in one pass. Quads are
            // therefore counted apart from i: "aaa+a+aaa" has nine characters but seven sprites.
            if (additive) letter = c.textures[++i];
            Sprite* sprite = Sprite::create(letter == 'a' ? a : b);
            if (additive) sprite->setBlendMode(BlendMode::Additive);
            sprite->setPosition(static_cast<float>(4 + i * 5), 20);
            scene->addChild(sprite);
            ++quads;
        }
        Director::getInstance()->stepFrame();
        EXPECT_EQ(renderer().lastFrameDrawCalls(), c.drawCalls) << c.name;
        EXPECT_EQ(renderer().lastFrameQuads(), quads) << c.name;
    }
}

// The same sprite is drawn three times, so texture and blending never change, and the switches to
// the target and back must split the run by themselves.
TEST_F(BatchingTest, ARenderTargetChangeEndsTheRun) {
    Texture* texture =
        TextureCache::getInstance()->addImage(writeImage(file("a.png"), 4, 4, [](int, int) { return kRed; }));
    RefPtr<Texture> target = Texture::createRenderTarget(renderer(), 8, 8);
    RefPtr<Sprite> sprite = Sprite::createWithTexture(texture);
    // The frame is opened by hand because the target has to begin and end in the middle of it,
    // between two visits.
    renderer().beginFrame();
    sprite->visit(renderer(), AffineTransform::identity());
    renderer().beginTarget(target.get());
    sprite->visit(renderer(), AffineTransform::identity());
    renderer().endTarget();
    sprite->visit(renderer(), AffineTransform::identity());
    renderer().endFrame();
    EXPECT_EQ(renderer().lastFrameDrawCalls(), 3);
    EXPECT_EQ(renderer().lastFrameQuads(), 3);
}

TEST_F(BatchingTest, InvisibleAndTransparentSpritesSubmitNothing) {
    Scene* scene = runScene();
    std::string a = writeImage(file("a.png"), 4, 4, [](int, int) { return kRed; });
    Sprite* hidden = Sprite::create(a);
    hidden->setVisible(false);
    // The child is itself visible and has a picture, so it stays out only if a hidden parent stops
    // the whole subtree.
    hidden->addChild(Sprite::create(a));  // under a hidden parent
    Sprite* transparent = Sprite::create(a);
    transparent->setOpacity(0);
    scene->addChild(hidden);
    scene->addChild(transparent);
    scene->addChild(Sprite::create());  // no picture
    Director::getInstance()->stepFrame();
    EXPECT_EQ(renderer().lastFrameQuads(), 0);
}

// A quad has four vertices, so the two neighbouring sprites of image a share a batch of 8 and the
// single b has 4.
TEST_F(BatchingTest, ACaptureHoldsEveryDrawCallOfTheFrameWithItsGeometry) {
    std::string a = writeImage(file("a.png"), 4, 4, [](int, int) { return kRed; });
    std::string b = writeImage(file("b.png"), 4, 4, [](int, int) { return kGreen; });
    Scene* scene = runScene();
    for (const std::string& image : {a, a, b}) scene->addChild(Sprite::create(image));
    FrameCapture capture;
    renderer().setCapture(&capture);
    Director::getInstance()->stepFrame();
    // The second frame is drawn with the capture detached. Were it still recorded, there would be
    // four batches instead of two. Detaching also keeps the renderer from holding a pointer to a
    // local.
    renderer().setCapture(nullptr);
    Director::getInstance()->stepFrame();
    ASSERT_EQ(capture.batches.size(), 2u) << "one frame, two runs of textures";
    EXPECT_EQ(capture.batches[0].vertices.size(), 8u);
    EXPECT_EQ(capture.batches[1].vertices.size(), 4u);
    EXPECT_NE(capture.batches[0].texture, capture.batches[1].texture);
}
