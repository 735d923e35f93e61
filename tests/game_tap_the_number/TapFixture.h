#pragma once
// Tap The Number under the director on a 320 x 480 window, as the games page starts it.

#include "game/games/tap_the_number/sceneGame_5.h"
#include "game/games/tap_the_number/tapRules.h"
#include "game_stage/StageFixture.h"

#include <cstdlib>

namespace tap_test {

class TapTest : public stage_test::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        record()[recordSlot::currentGame] = sceneGame_5::kBestScoreEntry;
        record()[sceneGame_5::kBestScoreEntry] = 0;
        for (int k = 16694; k <= 16699; ++k) record()[k] = 0;
    }

    sceneGame_5* open() {
        game = run(sceneGame_5::create());
        srand48(11);
        return game;
    }
    /// After the start button (sideways at (72, 388)): the first wave is dealt.
    sceneGame_5* started() {
        open();
        tapAt(*game, {72, 388});
        return game;
    }
    void tapCircleAt(const engine::RefPtr<engine::Sprite>& circle) {
        const engine::Vec2 p = circle->getPosition();
        tapAt(*game, p);
    }
    /// Taps every circle of the wave, biggest first, and waits for the next wave.
    /// (A circle overlapped by another that the hit test prefers is tapped directly.)
    void clearWave() {
        for (int guard = 0; guard < 20 && !game->circles.empty(); ++guard) {
            const std::size_t left = game->circles.size();
            engine::RefPtr<engine::Sprite> biggest = game->circles.front();
            if (game->getSprite(biggest->getPosition()) == biggest.get())
                tapCircleAt(biggest);
            else
                game->tapCircle(biggest);
            ASSERT_EQ(game->circles.size(), left - 1);
        }
        seconds(0.35f);
    }
    bool sadFace() const { return game->pet->head->getChildByTag(pomelin::kFaceOverlayTag) != nullptr; }

    sceneGame_5* game = nullptr;
};

}  // namespace tap_test
