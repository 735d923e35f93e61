#pragma once
// Voravi Vadoruzu running under the director on the stage's test fixture, with helpers that play
// it through touches: start, wait for the pick, tap a cup.

#include "game/games/voravi_vadoruzu/sceneGame_7.h"
#include "game/record/RecordSlots.h"
#include "game_stage/StageFixture.h"

#include <cstdlib>

namespace voravi_test {

class VoraviTest : public stage_test::StageTest {
protected:
    static constexpr int kBest = recordSlot::bestScoreOf(7);

    void SetUp() override {
        StageTest::SetUp();
        record()[recordSlot::currentGame] = kBest;
        record()[kBest] = 0;
        record()[0] = 1;
        record()[1] = 0;
        record()[3] = 100;
    }

    sceneGame_7* runGame() {
        sceneGame_7* g = sceneGame_7::create();
        srand48(7);
        return run(g);
    }

    static void start(sceneGame_7& g) { tapAt(g, {72, 388}); }

    enum class Way { button, backKey };
    /// The pause button, or the back key.
    static void pauseBy(sceneGame_7& g, Way way) {
        if (way == Way::button)
            tapAt(g, {431.5f, 738.5f});
        else
            director()->getKeypadDispatcher()->dispatchBackClicked();
    }
    /// The resume button of the sideways pause screen, or the back key.
    static void resumeBy(sceneGame_7& g, Way way) {
        if (way == Way::button)
            tapAt(g, {318, 400});
        else
            director()->getKeypadDispatcher()->dispatchBackClicked();
    }

    static int shuffleSounds() { return soundCount("sound/sfxGlassPacifier.mp3"); }

    /// Steps frames until the player may pick (or a limit of simulated minutes).
    static bool untilPick(sceneGame_7& g) {
        for (int i = 0; i < 60 * 600 && !g.canPick; ++i) frames(1);
        return g.canPick;
    }

    static void tapCup(sceneGame_7& g, engine::Sprite* cup) { tapAt(g, cup->getPosition()); }

    static engine::Sprite* wrongCup(sceneGame_7& g) {
        return g.slotOf(g.eggCup.get()) >= 0 ? g.eggCup.get() : g.paperCup.get();
    }

    /// Puts the game at a level past the third cup's joining (quick rounds from level 40 on).
    static void jumpToLevel(sceneGame_7& g, int level) {
        g.level = level;
        g.score = level;
        g.shufflesLeft = 1;
        g.cupCount = 3;
        g.paperCup->setOpacity(255);
        g.eggCup->setPosition(g.getPositionCups(0));
        g.pacifierCup->setPosition(g.getPositionCups(1));
        g.paperCup->setPosition(g.getPositionCups(2));
        for (int i = 0; i < 3; ++i) g.slotItem[i]->setPositionY(g.getPositionCups(i).y);
        g.gameButtons.push_back(g.paperCup);
    }

    /// Plays the rounds from the start: right picks until the level, then the game runs on.
    static void startAndWin(sceneGame_7& g, int rightPicks) {
        start(g);
        for (int i = 0; i < rightPicks; ++i) {
            ASSERT_TRUE(untilPick(g));
            tapCup(g, g.pacifierCup.get());
        }
    }
};

}  // namespace voravi_test
