#pragma once
// sceneGame_11 running under the director with a chosen random seed (applied right after the stage
// seeds itself), the record of a fresh player, and fingers on the game's buttons.

#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/menu/Menu.h"
#include "engine/nodes/Scene.h"
#include "game/games/vovi_zaz_irodoz/pillowRules.h"
#include "game/games/vovi_zaz_irodoz/sceneGame_11.h"
#include "game/record/RecordSlots.h"
#include "game/services/Kavro.h"
#include "game/stage/StageRandom.h"
#include "support/HeadlessGameTest.h"

#include <cstdlib>

namespace pillow_test {

class PillowGameTest : public testing_support::HeadlessGameTest {
protected:
    static constexpr int kBest = recordSlot::bestScoreOf(11);
    static constexpr int kFirstTier = 16730;

    static inline long seed = 1;

    void SetUp() override {
        HeadlessGameTest::SetUp();
        record()[recordSlot::currentGame] = kBest;
        record()[kBest] = 0;
        record()[recordSlot::coins] = 0;
        record()[recordSlot::playerLevel] = 1;
        record()[recordSlot::playerExp] = 0;
        for (int k = 16629; k <= 16963; ++k) record()[k] = 0;
        stageRandom::setAfterSeedHook([] { srand48(seed); });
    }
    void TearDown() override {
        stageRandom::setAfterSeedHook(nullptr);
        HeadlessGameTest::TearDown();
    }

    /// A seed whose first stack has this many pillows (the first draw of the scene).
    static long seedForFirstStack(int pillows) {
        for (long s = 1;; ++s) {
            srand48(s);
            if (Kavro::randomKavro(0, pillowRules::kMaxPillows) == pillows) return s;
        }
    }

    /// The scene running, its instruction up.
    sceneGame_11* open(int firstPillows) {
        seed = seedForFirstStack(firstPillows);
        director()->runWithScene(sceneGame_11::scene());
        frames(1);
        engine::Scene* scene = director()->getRunningScene();
        return scene && !scene->getChildren().empty() ? dynamic_cast<sceneGame_11*>(scene->getChildren().front())
                                                      : nullptr;
    }
    /// The scene past its instruction screen.
    sceneGame_11* play(int firstPillows) {
        sceneGame_11* game = open(firstPillows);
        if (game) tap(*game, {240, 243});
        return game;
    }

    static void tap(const kavro_stage& s, engine::Vec2 design) {
        const engine::Vec2 w{design.x * s.stageScaleX, design.y * s.stageScaleY};
        director()->getTouchDispatcher()->touchBegan(1, w);
        director()->getTouchDispatcher()->touchEnded(1, w);
    }
    static void pressPillow(const kavro_stage& s) { tap(s, {120, 45}); }
    static void pressBaby(const kavro_stage& s) { tap(s, {360, 45}); }
    static void pressPause(const kavro_stage& s) { tap(s, {40.5f, 758.5f}); }
    static void pressResume(const kavro_stage& s) { tap(s, {240, 488}); }
    static void backKey() { director()->getKeypadDispatcher()->dispatchBackClicked(); }

    /// Pillows before the first pet of stackList.
    static int frontPillows(const sceneGame_11& game) {
        int n = 0;
        for (const auto& item : game.stackList) {
            if (pillowRules::isPet(item->getTag())) return n;
            ++n;
        }
        return n;
    }
    /// The right presses for the whole front stack: its pillows, then its pet.
    static void clearFrontStack(const sceneGame_11& game) {
        for (int n = frontPillows(game); n > 0; --n) pressPillow(game);
        pressBaby(game);
    }
    static int childrenTagged(const engine::Node* parent, int tag) {
        int n = 0;
        for (const engine::Node* child : parent->getChildren())
            if (child->getTag() == tag) ++n;
        return n;
    }
};

}  // namespace pillow_test
