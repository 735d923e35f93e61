#pragma once
// A headless canvas for the render-to-texture and transition tests: one renderer for the program,
// solid-colour nodes to draw, images with alpha, and pixel reads of PNG files.

#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "support/HeadlessRenderer.h"
#include "support/TestPaths.h"

#include <SDL.h>
#include <SDL_image.h>
#include "support/Picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

namespace canvas {

constexpr int kWidth = 48, kHeight = 80;

struct Rgba {
    int r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, Rgba c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
/// Colour channels within tolerance (alpha ignored).
inline bool near(Rgba a, Rgba b, int tolerance = 4) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

/// A node that fills its content size with one colour (its colour and opacity).
class Fill : public engine::Node {
public:
    static Fill* create(engine::Color3B color, engine::Size size) {
        Fill* fill = engine::createObject<Fill>();
        fill->setColor(color);
        fill->setContentSize(size);
        return fill;
    }
    void draw(engine::Renderer& renderer, const engine::AffineTransform& t) override {
        engine::Color3B c = getColor();
        engine::Color4B v{c.r, c.g, c.b, getOpacity()};
        engine::Size s = getContentSize();
        const engine::QuadVertex quad[4] = {{t.apply({0, 0}), v},
                                            {t.apply({s.width, 0}), v},
                                            {t.apply({0, s.height}), v},
                                            {t.apply({s.width, s.height}), v}};
        renderer.addQuad(nullptr, engine::BlendMode::Alpha, quad);
    }
};

/// A scene filled with one colour, plus an optional smaller mark of another colour.
inline engine::Scene* solidScene(engine::Color3B color) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(Fill::create(color, engine::Director::getInstance()->getWinSize()));
    return scene;
}

/// Writes a PNG whose pixel (x, y), top-left origin, is paint(x, y), alpha included.
inline std::string writeImage(const std::string& path, int width, int height,
                              const std::function<Rgba(int x, int y)>& paint) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgba c = paint(x, y);
            auto* px = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
            px[0] = static_cast<Uint8>(c.r), px[1] = static_cast<Uint8>(c.g), px[2] = static_cast<Uint8>(c.b),
            px[3] = static_cast<Uint8>(c.a);
        }
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    return path;
}

/// The pixels of a PNG file, origin top left.
class Picture : public testing_support::Picture {
public:
    using testing_support::Picture::Picture;
    Rgba at(int x, int y) const {
        Pixel p = pixel(x, y);
        return {p.r, p.g, p.b, p.a};
    }
};

/// A headless renderer of kWidth x kHeight points shared by the whole test program, set on the director.
class CanvasTest : public ::testing::Test {
protected:
    static engine::Renderer& renderer() { return testing_support::sharedHeadlessRenderer(kWidth, kHeight); }

    void SetUp() override {
        ASSERT_TRUE(renderer().isOpen());
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->setRenderer(&renderer());
        engine::TextureCache::getInstance()->removeAllTextures();
        dir_ = testing_support::freshTempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::Director::getInstance()->setRenderer(nullptr);
    }

    std::string file(const std::string& name) const { return dir_ + "/" + name; }

    /// One director frame, then its pixels.
    Picture frame(const std::string& name = "frame.png") {
        engine::Director::getInstance()->stepFrame();
        std::string path = file(name);
        EXPECT_TRUE(renderer().screenshot(path));
        return Picture(path);
    }

    std::string dir_;
};

}  // namespace canvas
