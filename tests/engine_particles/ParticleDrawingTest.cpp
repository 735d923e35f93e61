/*
 * Steps a particle system inside a running scene and checks what the renderer makes of it, first
 * by its quad and draw call counts and then by the pixels of a screenshot. The fixture hooks a
 * shared headless renderer to the director, so each stepFrame both updates the particles and draws
 * them. The counts describe the last frame alone, which is why they are read straight after a
 * step.
 */
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/particles/ParticlePresets.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/HeadlessRenderer.h"
#include "support/TestPaths.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int kCanvas = 64;

class ParticleDrawingTest : public ::testing::Test {
protected:
    static Renderer& renderer() { return testing_support::sharedHeadlessRenderer(kCanvas, kCanvas); }

    // The director is reset first, so nothing from an earlier test survives, and gets its renderer
    // before any frame is stepped. The one step at the end lets the scene start running before a
    // test adds to it.
    void SetUp() override {
        ASSERT_TRUE(renderer().isOpen());
        Director::getInstance()->reset();
        Director::getInstance()->setRenderer(&renderer());
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->stepFrame();
    }
    // The renderer is shared between tests, so the director's pointer to it is taken back here and
    // set anew by the next SetUp.
    void TearDown() override {
        Director::getInstance()->reset();
        Director::getInstance()->setRenderer(nullptr);
    }

    /// A 4 x 4 all-white texture.
    static RefPtr<Texture> whiteTexture() {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
        RefPtr<Texture> texture = Texture::createWithSurface(surface);
        SDL_FreeSurface(surface);
        return texture;
    }

    Scene* scene = nullptr;
};

TEST_F(ParticleDrawingTest, AllParticlesOfASystemAreOneDrawCall) {
    ParticleFire* fire = ParticleFire::create();
    fire->setTexture(whiteTexture());
    fire->setPosition(32, 8);
    scene->addChild(fire);
    // Half a second at the preset's 250 / 3 particles a second gives about 41, well over the 20
    // asked for below.
    for (int i = 0; i < 30; ++i) Director::getInstance()->stepFrame();
    ASSERT_GT(fire->getParticleCount(), 20u);
    EXPECT_EQ(renderer().lastFrameQuads(), static_cast<int>(fire->getParticleCount()));
    EXPECT_EQ(renderer().lastFrameDrawCalls(), 1);

    fire->setTexture(nullptr);  // nothing to draw with
    Director::getInstance()->stepFrame();
    EXPECT_EQ(renderer().lastFrameQuads(), 0);
}

TEST_F(ParticleDrawingTest, AParticleIsASquareOfItsSizeAndColourAtItsPlace) {
    ParticleSystem* system = ParticleSystem::createWithTotalParticles(1);
    system->setTexture(whiteTexture());
    // At 1000 a second a single frame is due about 16 particles, so the one place is filled on the
    // first step, and the long life keeps it filled.
    system->setEmissionRate(1000);
    system->setLife(100);
    system->setStartSize(10);
    system->setStartColor({0, 1, 0, 1}), system->setEndColor({0, 1, 0, 1});
    system->setPosition(20, 40);  // world points, origin bottom left
    scene->addChild(system);
    Director::getInstance()->stepFrame();
    ASSERT_EQ(system->getParticleCount(), 1u);

    std::string path = testing_support::freshTempDir("ParticleSquare") + "/frame.png";
    ASSERT_TRUE(renderer().screenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* frame = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    auto green = [frame](int x, int yUp) {
        // Rows are stored from the top down while yUp counts from the bottom: yUp 40 is row 64 - 1
        // - 40 = 23.
        const auto* px = static_cast<const Uint8*>(frame->pixels) + (kCanvas - 1 - yUp) * frame->pitch + x * 4;
        return px[0] < 20 && px[1] > 235 && px[2] < 20;
    };
    // The square spans 15..25 across and 35..45 up.
    EXPECT_TRUE(green(20, 40));
    // These two points lie one pixel inside opposite corners, and the four after them two or three
    // pixels outside each side, so a wrong size or a shifted centre fails.
    EXPECT_TRUE(green(16, 36));
    EXPECT_TRUE(green(24, 44));
    EXPECT_FALSE(green(13, 40));
    EXPECT_FALSE(green(27, 40));
    EXPECT_FALSE(green(20, 33));
    EXPECT_FALSE(green(20, 47));
    SDL_FreeSurface(frame);
}

}  // namespace
