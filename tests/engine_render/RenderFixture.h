#pragma once
// A small headless canvas for the renderer tests, the fixture images they draw, and pixel reads of
// the renderer's screenshots.

#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "support/HeadlessRenderer.h"
#include "support/TestPaths.h"

#include <SDL.h>
#include <SDL_image.h>
#include "support/Picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace render_test {

constexpr int kCanvas = 64;
constexpr engine::Color4B kClear{0, 0, 0, 255};

struct Rgb {
    int r, g, b;
};
inline constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kBlack{0, 0, 0};

inline std::ostream& operator<<(std::ostream& out, Rgb c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

/// Each channel within tolerance.
inline bool near(Rgb a, Rgb b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

/// Writes a width x height PNG whose pixel (x, y), top left origin, is paint(x, y).
inline std::string writeImage(const std::string& path, int width, int height,
                              const std::function<Rgb(int x, int y)>& paint) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgb c = paint(x, y);
            auto* px = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
            px[0] = static_cast<Uint8>(c.r), px[1] = static_cast<Uint8>(c.g), px[2] = static_cast<Uint8>(c.b),
            px[3] = 255;
        }
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    return path;
}

/// 16 x 16: top-left quarter red, top-right green, bottom-left blue, bottom-right white.
inline std::string writeQuarters(const std::string& path, int size = 16) {
    return writeImage(path, size, size, [size](int x, int y) {
        bool right = x >= size / 2, bottom = y >= size / 2;
        return bottom ? (right ? kWhite : kBlue) : (right ? kGreen : kRed);
    });
}

/// The pixels of a PNG file, origin top left.
class Picture : public testing_support::Picture {
public:
    using testing_support::Picture::Picture;
    Rgb at(int x, int y) const {
        Pixel p = pixel(x, y);
        return {p.r, p.g, p.b};
    }
};

/// One headless renderer for the whole test program (opening one costs more than a test).
class RenderTest : public ::testing::Test {
protected:
    static engine::Renderer& renderer() { return testing_support::sharedHeadlessRenderer(kCanvas, kCanvas); }

    void SetUp() override {
        ASSERT_TRUE(renderer().isOpen() || renderer().openHeadless(kCanvas, kCanvas));
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->setRenderer(&renderer());
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        dir_ = testing_support::freshTempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->setRenderer(nullptr);
    }

    std::string file(const std::string& name) const { return dir_ + "/" + name; }

    /// A scene running under the director, entered.
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->stepFrame();
        return scene;
    }

    /// One director frame, then the screenshot's pixels.
    Picture frame() {
        engine::Director::getInstance()->stepFrame();
        std::string path = file("frame.png");
        EXPECT_TRUE(renderer().screenshot(path));
        return Picture(path);
    }

    std::string dir_;
};

}  // namespace render_test
