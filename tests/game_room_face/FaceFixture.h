#pragma once
// The room scene under the director with a healthy, awake, undressed pet, a fresh settings store,
// the sound log and the asset pack; frames are stepped by hand.

#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/storage/SettingsStore.h"
#include "game/record/qwerty.h"
#include "game/room/HelloWorld.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace face_test {

class FaceTest : public ::testing::Test {
protected:
    static constexpr int kFood = 6, kEnergy = 7, kHealth = 8, kFun = 9, kSleepState = 13;

    void SetUp() override {
        director()->reset();
        engine::FileUtils::setAssetRoot(testing_support::assetDir());
        engine::SettingsStore::setDefaultPath(testing_support::freshTempDir(testName()) + "/settings.db");
        engine::SettingsStore::resetShared();
        engine::AudioEngine::useRecordingBackend();
        engine::AudioEngine::resetShared();
        engine::Log::clear();
        srand48(7);
        healthyAwake();
        record()[16] = -900;     // clean
        record()[17016] = -1;    // nothing tried on
        record()[17025] = 0;     // not back from a game
    }
    void TearDown() override {
        director()->reset();
        engine::SettingsStore::resetShared();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static int* record() { return qwerty::sharedQwerty()->record; }
    static std::string testName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

    static void healthyAwake() {
        for (int need = kFood; need <= kFun; ++need) record()[need] = 100;
        record()[kSleepState] = 0;
    }

    /// A room scene, entered and run for 0.1 s (past the blink it starts with), with the needs
    /// healthy again (the needs clock runs at entry).
    HelloWorld* enterRoom() {
        engine::Scene* scene = HelloWorld::scene();
        director()->runWithScene(scene);
        director()->stepFrame();
        room = dynamic_cast<HelloWorld*>(scene->getChildByTag(1));
        healthyAwake();
        seconds(0.1f);
        return room;
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) director()->stepFrame();
    }
    static void seconds(float s) { frames(static_cast<int>(s * 60 + 0.999f)); }

    static int soundCount(const std::string& file) {
        const auto& calls = engine::AudioEngine::shared().calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const engine::AudioCall& c) {
            return c.file == file && c.call == "playEffect";
        }));
    }
    static std::string image(engine::Sprite* s) { return s ? s->imagePath() : std::string("<none>"); }

    HelloWorld* room = nullptr;
};

}  // namespace face_test
