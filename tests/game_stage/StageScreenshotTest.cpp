// Headless pictures of the instruction, pause and end screens and of the popups, upright and
// sideways, on a phone-shaped window. They are written under the build tree for a look.

#include "StageFixture.h"
#include "TestMiniGame.h"

#include "engine/render/Renderer.h"
#include "support/HeadlessRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

using namespace stage_test;

namespace {

class ScreenshotTest : public StageTest {
protected:
    static engine::Renderer& renderer() { return testing_support::sharedHeadlessRenderer(480, 860); }
    void SetUp() override {
        StageTest::SetUp();
        ASSERT_TRUE(renderer().isOpen());
        director()->setRenderer(&renderer());
        dir = testing_support::freshTempDir("stage_screens");
    }
    void TearDown() override {
        StageTest::TearDown();
        director()->setRenderer(nullptr);
    }

    /// Renders a frame into dir/name.png and returns the colour at a design point of the stage.
    SDL_Color shoot(const kavro_stage& s, const std::string& name, engine::Vec2 probe) {
        director()->stepFrame();
        const std::string path = dir + "/" + name + ".png";
        EXPECT_TRUE(renderer().screenshot(path));
        SDL_Surface* loaded = IMG_Load(path.c_str());
        SDL_Color c{0, 0, 0, 0};
        if (!loaded) return c;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        const engine::Vec2 w = toWindow(s, probe);
        const int x = static_cast<int>(w.x * rgba->w / 480.0f);
        const int y = rgba->h - 1 - static_cast<int>(w.y * rgba->h / 860.0f);
        const auto* px = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        c = {px[0], px[1], px[2], px[3]};
        SDL_FreeSurface(rgba);
        return c;
    }

    TestMiniGame* startGame(bool sideways) {
        TestMiniGame::target = 100;
        TestMiniGame* game = TestMiniGame::create();
        game->landscape = sideways;
        if (sideways) {
            // A sideways game sets the flag in its set-up: rebuild the overlay the way it would.
            game->endInstruction();
            game->showInstruction("Test Game", "Tap anywhere to score.\nReach the target to win.");
        }
        return run(game);
    }
    std::string dir;
};

bool dark(SDL_Color c) { return c.r < 60 && c.g < 60 && c.b < 60; }

}  // namespace

TEST_F(ScreenshotTest, TheThreeScreensUprightAndSideways) {
    for (bool sideways : {false, true}) {
        SCOPED_TRACE(sideways ? "landscape" : "portrait");
        const std::string suffix = sideways ? "_landscape" : "_portrait";
        record()[recordSlot::bestScore] = 12;
        TestMiniGame* game = startGame(sideways);
        shoot(*game, "instruction" + suffix, {240, 400});

        game->endInstruction();
        game->score = 3;
        game->editScore();
        game->showPause();
        // The pause shade darkens the middle of the screen.
        const SDL_Color paused = shoot(*game, "pause" + suffix, {100, 200});
        EXPECT_TRUE(dark(paused)) << int(paused.r) << "," << int(paused.g) << "," << int(paused.b);

        game->endPause();
        game->score = 15;
        game->endGame("Time's UP!");
        seconds(1.1f);
        shoot(*game, "end" + suffix, {240, 400});

        TestMiniGame::expOnEnd = 0;
        record()[0] = 10;
        record()[1] = 100;
        game->getExp(0);
        seconds(0.1f);
        shoot(*game, "levelup" + suffix, {240, 400});
        game->hideAchievement(nullptr);
        game->setGameAchievement(16664);
        game->showAchievement();
        seconds(0.1f);
        shoot(*game, "achievement" + suffix, {240, 400});
        director()->reset();
    }
    // The advert strip at the top stays black whatever is under it.
    BareStage* s = runBare();
    s->addSprite("bg/bg_white.png", 240, 400, 0);
    const SDL_Color strip = shoot(*s, "strip", {240, 810});
    EXPECT_TRUE(dark(strip));
    const SDL_Color below = shoot(*s, "strip", {240, 790});
    EXPECT_FALSE(dark(below));
}
