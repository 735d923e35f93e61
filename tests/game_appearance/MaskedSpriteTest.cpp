/*
 * Builds MaskedSprite objects from small painted pictures, renders them through the headless
 * renderer and compares the pixels with the product of content colour, content alpha, mask alpha
 * and tint. The PNGs are written into the fixture's temporary directory and loaded back as mask
 * and content sprites. The masked sprite then goes to a reader that puts it alone in a fresh
 * scene, steps one frame and loads the screenshot. The director is shared by all of this, so a
 * picture has to be finished before the sprite is shown again. The last test covers the inputs for
 * which creation gives null.
 */
#include "AppearanceFixture.h"

#include "engine/nodes/Scene.h"
#include "game/record/MaskedSprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 255;
};

// paint gets y counted from the top row, so y < 8 in a picture 16 high paints the upper half.
// Channels are cut to 8 bits, so paint has to stay within 0 to 255. The path is returned so that
// the call can stand where the file name is needed.
std::string writeImage(const std::string& path, int width, int height, const std::function<Rgba(int x, int y)>& paint) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgba c = paint(x, y);
            // Rows are stepped by pitch, the surface's row length in bytes, which may be larger
            // than width * 4.
            auto* px = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
            px[0] = static_cast<Uint8>(c.r), px[1] = static_cast<Uint8>(c.g), px[2] = static_cast<Uint8>(c.b);
            px[3] = static_cast<Uint8>(c.a);
        }
    }
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    return path;
}

/// The masked sprite drawn alone over black at the window's bottom left, read back as RGBA pixels
/// with the origin top left.
class Readback {
public:
    // The sprite must have no parent when it comes in, since it is added to a new scene here. A
    // screenshot that can't be loaded leaves surface_ null, so a test asserts valid() before it
    // calls at().
    Readback(engine::Renderer& renderer, engine::Sprite* sprite, const std::string& png) {
        engine::RefPtr<engine::Sprite> keep = sprite;  // through the reset, which drains the pool
        engine::Director::getInstance()->reset();      // the renderer stays
        engine::Scene* scene = engine::Scene::create();
        // With anchor and position both at zero the sprite's bottom left corner lies in the
        // window's corner, so at() needs no offset, just a flip of y.
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(0, 0);
        scene->addChild(sprite);
        engine::Director::getInstance()->runWithScene(scene);
        // The frame has to be stepped before the screenshot, or the picture would not show the new
        // scene.
        engine::Director::getInstance()->stepFrame();
        renderer.screenshot(png);
        if (SDL_Surface* loaded = IMG_Load(png.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Readback() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool valid() const { return surface_; }
    /// The pixel at (x, y) of the sprite, origin bottom left like the sprite's own points.
    Rgba at(int x, int y) const {
        // Surface rows run downwards: in a picture 64 high, y = 12 is row 64 - 1 - 12 = 51.
        int row = surface_->h - 1 - y;
        auto* px = static_cast<const Uint8*>(surface_->pixels) + row * surface_->pitch + x * 4;
        return {px[0], px[1], px[2], px[3]};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

// Three steps per channel leave room for rounding in the 8 bit blending. Alpha is not compared.
bool near(Rgba seen, Rgba expected) {
    return std::abs(seen.r - expected.r) <= 3 && std::abs(seen.g - expected.g) <= 3 &&
           std::abs(seen.b - expected.b) <= 3;
}

// Adding 0.5 before the cast rounds a non-negative product to the nearest step: 200 * 128/255 *
// 128/255 is about 50.4 and gives 50.
int times(int colour, double a, double b = 1) { return static_cast<int>(colour * a * b + 0.5); }

class MaskedSpriteTest : public AppearanceTest {
protected:
    std::string dir = testing_support::freshTempDir("masked_sprite");
};

}  // namespace

TEST_F(MaskedSpriteTest, ContentColourTimesMaskAlphaTimesContentAlpha) {
    // Mask columns of alpha 255, 128, 0, 255 (8 points each); content opaque in its top half and
    // of alpha 128 in its bottom half.
    const int maskAlpha[4] = {255, 128, 0, 255};
    std::string mask = writeImage(dir + "/mask.png", 32, 16, [&](int x, int) {
        // The mask's own colour 9 appears in no expected value, so a mask that leaked its colour
        // into the picture would show.
        return Rgba{9, 9, 9, maskAlpha[x / 8]};
    });
    std::string content = writeImage(dir + "/content.png", 32, 16, [](int, int y) {
        return Rgba{200, 100, 40, y < 8 ? 255 : 128};
    });
    engine::Sprite* hair = engine::Sprite::create(content);
    // Half the mask's size, so that the content covers the mask exactly.
    hair->setPosition(16, 8);
    MaskedSprite* masked = MaskedSprite::create(engine::Sprite::create(mask), hair);
    ASSERT_NE(masked, nullptr);
    EXPECT_EQ(masked->getContentSize(), (engine::Size{32, 16}));
    EXPECT_EQ(masked->getObject(), hair);
    EXPECT_EQ(masked->getMaskTexture(), masked->getMask()->getTexture());

    Readback picture(renderer(), masked, dir + "/frame.png");
    ASSERT_TRUE(picture.valid());
    for (int column = 0; column < 4; ++column) {
        for (int half = 0; half < 2; ++half) {  // half 0: the content's top (opaque) half
            double m = maskAlpha[column] / 255.0, c = half == 0 ? 1 : 128 / 255.0;
            Rgba expected{times(200, m, c), times(100, m, c), times(40, m, c)};
            // Samples the middle of a field, x = 4, 12, 20, 28 and y = 12 or 4, away from the
            // borders where neighbouring alphas could mix.
            Rgba seen = picture.at(column * 8 + 4, half == 0 ? 12 : 4);
            EXPECT_TRUE(near(seen, expected)) << "column " << column << " half " << half << ": (" << seen.r << ", "
                                              << seen.g << ", " << seen.b << ")";
        }
    }
}

TEST_F(MaskedSpriteTest, TheTintMultipliesTheMaskedPictureAndChangeObjectRedrawsIt) {
    std::string mask = writeImage(dir + "/mask.png", 16, 16, [](int x, int) { return Rgba{0, 0, 0, x < 8 ? 255 : 0}; });
    std::string white = writeImage(dir + "/white.png", 16, 16, [](int, int) { return Rgba{255, 255, 255, 255}; });
    std::string blue = writeImage(dir + "/blue.png", 16, 16, [](int, int) { return Rgba{0, 0, 255, 255}; });
    engine::Sprite* content = engine::Sprite::create(white);
    content->setPosition(8, 8);
    MaskedSprite* masked = MaskedSprite::create(engine::Sprite::create(mask), content);
    ASSERT_NE(masked, nullptr);
    engine::RefPtr<MaskedSprite> keep = masked;  // outlives the first picture's scene
    masked->setColor({255, 128, 0});
    {
        Readback picture(renderer(), masked, dir + "/tinted.png");
        EXPECT_TRUE(near(picture.at(4, 8), {255, 128, 0}));
        EXPECT_TRUE(near(picture.at(12, 8), {0, 0, 0})) << "cut where the mask is clear";
    }
    engine::Sprite* other = engine::Sprite::create(blue);
    other->setPosition(8, 8);
    // The tint goes back to white first: under {255, 128, 0} the blue content would come out black
    // and look the same as the part that is cut.
    masked->setColor({255, 255, 255});
    ASSERT_TRUE(masked->changeObject(other));
    EXPECT_EQ(masked->getObject(), other);
    // The sprite still hangs in the first picture's scene and has to leave it before the next
    // reader adds it to another.
    masked->removeFromParentAndCleanup(false);
    Readback picture(renderer(), masked, dir + "/changed.png");
    EXPECT_TRUE(near(picture.at(4, 8), {0, 0, 255}));
    EXPECT_TRUE(near(picture.at(12, 8), {0, 0, 0}));
}

TEST_F(MaskedSpriteTest, NothingToCutGivesNoSprite) {
    std::string mask = writeImage(dir + "/mask.png", 4, 4, [](int, int) { return Rgba{0, 0, 0, 255}; });
    EXPECT_EQ(MaskedSprite::create(nullptr, engine::Sprite::create(mask)), nullptr);
    EXPECT_EQ(MaskedSprite::create(engine::Sprite::create(mask), nullptr), nullptr);
    // Taken away last, so the two nulls above come from the missing argument and this one from the
    // missing renderer, with both sprites present.
    engine::Director::getInstance()->setRenderer(nullptr);
    EXPECT_EQ(MaskedSprite::create(engine::Sprite::create(mask), engine::Sprite::create(mask)), nullptr);
}
