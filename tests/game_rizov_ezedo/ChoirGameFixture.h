#pragma once
// sceneGame_12 running under the director with a fixed random seed (applied right after the stage
// seeds itself), the record of a fresh player, and fingers on the singers and the pause controls.

#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Scene.h"
#include "game/games/rizov_ezedo/choirRules.h"
#include "game/games/rizov_ezedo/sceneGame_12.h"
#include "game/record/RecordSlots.h"
#include "game/stage/StageRandom.h"
#include "support/HeadlessGameTest.h"

#include <cstdlib>

namespace choir_test {

class ChoirGameTest : public testing_support::HeadlessGameTest {
protected:
    static constexpr int kBest = recordSlot::bestScoreOf(12);
    static constexpr int kFirstTier = 16670;
    static constexpr const char* kEndText = "Uh-oh you choose the wrong singer.";

    static inline long seed = 5;

    void SetUp() override {
        HeadlessGameTest::SetUp();
        record()[recordSlot::currentGame] = kBest;
        record()[kBest] = 0;
        record()[recordSlot::coins] = 0;
        record()[0] = 1;
        record()[recordSlot::playerExp] = 0;
        for (int k = 16629; k <= 16963; ++k) record()[k] = 0;
        stageRandom::setAfterSeedHook([] { srand48(seed); });
    }
    void TearDown() override {
        stageRandom::setAfterSeedHook(nullptr);
        HeadlessGameTest::TearDown();
    }

    /// The scene running, its instruction up.
    sceneGame_12* open() {
        director()->runWithScene(sceneGame_12::scene());
        frames(1);
        engine::Scene* scene = director()->getRunningScene();
        return scene && !scene->getChildren().empty() ? dynamic_cast<sceneGame_12*>(scene->getChildren().front())
                                                      : nullptr;
    }
    /// The scene past its start button: the first round's playback is on its way.
    sceneGame_12* start() {
        sceneGame_12* game = open();
        if (game) tap(*game, {240, 243});
        return game;
    }

    static void tap(const kavro_stage& s, engine::Vec2 design) {
        const engine::Vec2 w{design.x * s.stageScaleX, design.y * s.stageScaleY};
        director()->getTouchDispatcher()->touchBegan(1, w);
        director()->getTouchDispatcher()->touchEnded(1, w);
    }
    /// A point inside each singer's region.
    static engine::Vec2 singerPoint(int singer) {
        switch (singer) {
        case choirRules::petSinger: return {112, 505};
        case choirRules::pigSinger: return {367, 505};
        case choirRules::dogSinger: return {115, 200};
        case choirRules::chickenSinger: return {365, 190};
        default: return {240, 360};  // between the regions
        }
    }
    static void tapSinger(const kavro_stage& s, int singer) { tap(s, singerPoint(singer)); }
    static int otherSinger(int singer) { return singer % choirRules::kSingerCount + 1; }

    static void pressPause(const kavro_stage& s) { tap(s, {40.5f, 758.5f}); }
    static void pressResume(const kavro_stage& s) { tap(s, {240, 488}); }
    static void backKey() { director()->getKeypadDispatcher()->dispatchBackClicked(); }

    /// Steps frames until the player's turn (at most 60 s of playback).
    static bool waitForTurn(const sceneGame_12& game) {
        for (int i = 0; i < 3600 && !game.gameRunning; ++i) frames(1);
        return game.gameRunning;
    }
    /// Waits for the turn and repeats the sequence, each tap after the previous pose ended.
    static void repeatSequence(const sceneGame_12& game) {
        if (!waitForTurn(game)) return;
        const int length = game.choirLength;
        for (int i = 1; i <= length; ++i) {
            tapSinger(game, game.choirSequence[i]);
            seconds(0.55f);
        }
    }

    static const char* soundOf(int singer) {
        switch (singer) {
        case choirRules::petSinger: return "sound/sfxGrabItem_1.mp3";
        case choirRules::pigSinger: return "sound/sfxBabi.mp3";
        case choirRules::dogSinger: return "sound/sfxAnjing.mp3";
        default: return "sound/sfxAyam.mp3";
        }
    }
    static int singerSounds() {
        int n = 0;
        for (int s = 1; s <= choirRules::kSingerCount; ++s) n += soundCount(soundOf(s));
        return n;
    }
};

}  // namespace choir_test
