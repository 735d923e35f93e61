#pragma once
// The record over a test settings store, the asset pack, and a headless renderer on the director
// (masked sprites draw when they are made).

#include "support/HeadlessRenderer.h"
#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/SettingsStore.h"
#include "game/record/qwerty.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>

class AppearanceTest : public ::testing::Test {
protected:
    static engine::Renderer& renderer() { return testing_support::sharedHeadlessRenderer(64, 64); }

    void SetUp() override {
        engine::FileUtils::setAssetRoot(testing_support::assetDir());
        engine::SettingsStore::setDefaultPath(testing_support::freshTempDir("appearance") + "/settings.db");
        engine::SettingsStore::resetShared();
        engine::Director::getInstance()->reset();
        ASSERT_TRUE(renderer().isOpen());
        engine::Director::getInstance()->setRenderer(&renderer());
        record = qwerty::sharedQwerty()->record;
        std::fill(record, record + qwerty::kRecordSize, 0);
        record[17016] = -1;  // nothing tried on
    }
    void TearDown() override {
        engine::ReleasePool::drain();
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->setRenderer(nullptr);
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::SettingsStore::resetShared();
    }

    int* record = nullptr;
};
