#pragma once
// The base of the game's headless tests: a reset director, the asset pack, a fresh settings store for
// each test, the sound log, an empty diagnostic log and a fixed random seed; on request a headless
// renderer on the director; and the small helpers those tests share. Frames are stepped by hand.

#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/SettingsStore.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "support/HeadlessRenderer.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace testing_support {

class HeadlessGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        director()->reset();
        engine::FileUtils::setAssetRoot(assetDir());
        engine::SettingsStore::setDefaultPath(freshTempDir(testName()) + "/settings.db");
        engine::SettingsStore::resetInstance();
        engine::AudioEngine::useRecordingBackend();
        engine::AudioEngine::resetInstance();
        engine::Log::clear();
        srand48(7);
    }
    void TearDown() override {
        if (attached) engine::ReleasePool::drain();
        director()->reset();
        if (attached) {
            director()->setRenderer(nullptr);
            engine::TextureCache::getInstance()->removeAllTextures();
            attached = nullptr;
        }
        engine::SettingsStore::resetInstance();
    }

    /// The director draws on the shared headless renderer of that size until the test ends.
    void attachRenderer(int widthPoints, int heightPoints) {
        engine::Renderer& shared = sharedHeadlessRenderer(widthPoints, heightPoints);
        ASSERT_TRUE(shared.isOpen());
        director()->setRenderer(&shared);
        attached = &shared;
    }

    /// Every entry 0 and nothing tried on.
    static void clearRecord() {
        std::fill(record(), record() + qwerty::kRecordSize, 0);
        record()[recordSlot::previewItem] = -1;
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static int* record() { return qwerty::sharedQwerty()->record; }
    static std::string testName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) director()->stepFrame();
    }
    /// Whole frames of 1/60 s covering the time.
    static void seconds(float s) { frames(static_cast<int>(s * 60 + 0.999f)); }

    /// How often the effect was started since the sound log began.
    static int soundCount(const std::string& file) {
        const auto& calls = engine::AudioEngine::getInstance()->calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const engine::AudioCall& c) {
            return c.file == file && c.call == "playEffect";
        }));
    }
    static std::string image(const engine::Sprite* sprite) { return sprite ? sprite->imagePath() : "<none>"; }

private:
    engine::Renderer* attached = nullptr;
};

}  // namespace testing_support
