#include "Canvas.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/MaskedDraw.h"
#include "engine/render/Texture.h"

using namespace engine;
using namespace canvas;

namespace {

class MaskTest : public CanvasTest {};

/// Colour 0..255 times alpha fractions, rounded the way the tolerance allows.
int times(int colour, double a, double b = 1) { return static_cast<int>(colour * a * b + 0.5); }

}  // namespace

TEST_F(MaskTest, EachPixelIsContentColourTimesMaskAlphaTimesContentAlpha) {
    // The mask's columns: alpha 255, 128, 0, 255 (8 pixels each, 32 x 16).
    const int maskAlpha[4] = {255, 128, 0, 255};
    std::string mask = writeImage(file("mask.png"), 32, 16, [&](int x, int) {
        return Rgba{9, 9, 9, maskAlpha[x / 8]};
    });
    // The content: orange, opaque in its top half and alpha 128 in its bottom half.
    std::string content = writeImage(file("content.png"), 32, 16, [](int, int y) {
        return Rgba{200, 100, 40, y < 8 ? 255 : 128};
    });

    Sprite* hair = Sprite::create(content);
    ASSERT_TRUE(hair);
    hair->setPosition(16, 8);  // the centre of the mask
    Sprite* masked = Sprite::create(mask);
    ASSERT_TRUE(showThroughMask(masked, hair, masked->getTexture()));
    EXPECT_EQ(masked->getContentSize(), (Size{32, 16}));

    Scene* scene = solidScene({0, 0, 0});
    masked->setAnchorPoint({0, 0});
    masked->setPosition(0, kHeight - 16);  // the picture's pixels are the window's top-left 32 x 16
    scene->addChild(masked);
    Director::getInstance()->runWithScene(scene);
    Picture picture = frame();
    for (int column = 0; column < 4; ++column) {
        for (int half = 0; half < 2; ++half) {
            double m = maskAlpha[column] / 255.0, c = half == 0 ? 1 : 128 / 255.0;
            Rgba expected{times(200, m, c), times(100, m, c), times(40, m, c)};
            Rgba seen = picture.at(column * 8 + 4, half * 8 + 4);
            EXPECT_TRUE(near(seen, expected, 3))
                << "column " << column << " half " << half << ": " << seen << " not " << expected;
        }
    }

    // The sprite's colour and opacity tint and fade the masked picture, over a white window.
    scene->getChildren()[0]->setColor({255, 255, 255});
    masked->setColor({0, 255, 255});
    masked->setOpacity(128);
    Picture tinted = frame("tinted.png");
    double a = 128 / 255.0;
    Rgba expected{times(255, 1 - a), times(100, a) + times(255, 1 - a), times(40, a) + times(255, 1 - a)};
    EXPECT_TRUE(near(tinted.at(4, 4), expected, 3)) << tinted.at(4, 4) << " not " << expected;
    EXPECT_TRUE(near(tinted.at(20, 4), {255, 255, 255})) << "nothing where the mask is clear";
}

TEST_F(MaskTest, NothingToDrawLeavesTheSpriteAsItWas) {
    std::string mask = writeImage(file("mask.png"), 4, 4, [](int, int) { return Rgba{0, 0, 0, 255}; });
    Sprite* sprite = Sprite::create(mask);
    Texture* before = sprite->getTexture();
    EXPECT_FALSE(showThroughMask(sprite, nullptr, before));
    EXPECT_FALSE(showThroughMask(sprite, Node::create(), nullptr));
    Director::getInstance()->setRenderer(nullptr);
    EXPECT_EQ(renderThroughMask(Node::create(), before), nullptr);
    EXPECT_EQ(sprite->getTexture(), before);
    EXPECT_EQ(sprite->blendMode(), BlendMode::Alpha);
}
