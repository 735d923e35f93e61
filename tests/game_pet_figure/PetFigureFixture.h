#pragma once
// A figure in a running scene on a headless renderer, the record over a test settings store, and
// helpers to step the director's clock and find the figure's sprites.

#include "support/HeadlessRenderer.h"
#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/SettingsStore.h"
#include "game/record/qwerty.h"
#include "game/stage/pomelin.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

class PetFigureTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 480, kHeight = 800;

    static engine::Renderer& renderer() { return testing_support::sharedHeadlessRenderer(kWidth, kHeight); }

    void SetUp() override {
        engine::FileUtils::setAssetRoot(testing_support::assetDir());
        engine::SettingsStore::setDefaultPath(testing_support::freshTempDir("pet_figure") + "/settings.db");
        engine::SettingsStore::resetShared();
        engine::Director::getInstance()->reset();
        ASSERT_TRUE(renderer().isOpen());
        engine::Director::getInstance()->setRenderer(&renderer());
        record = qwerty::sharedQwerty()->record;
        std::fill(record, record + qwerty::kRecordSize, 0);
        record[17016] = -1;  // nothing tried on
        srand48(7);
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        engine::ReleasePool::drain();
        engine::Director::getInstance()->setRenderer(nullptr);
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::SettingsStore::resetShared();
    }

    /// Wears one styled, tinted item in every slot (styles that have "_ext" overlays).
    void dressUp() {
        record[83] = 1210 + 5;  // hair style 11
        record[84] = 690;       // clothes with hand style 2
        record[85] = 731;       // pants
        record[86] = 5132;      // shoes style 10
        record[88] = 5933;      // hat style 10
        record[89] = 8334;      // glasses style 10
        record[90] = 14336;     // top style 10
        record[91] = 10335;     // shirt style 10
        record[92] = 620;       // eyes
    }

    /// A new figure placed in a running scene, with the parts added.
    pomelin* showFigure(std::initializer_list<int> parts = {}) {
        pomelin* pet = pomelin::createPomelin();
        EXPECT_NE(pet, nullptr);
        for (int part : parts) pet->addParts(part);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(pet);
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->applyPendingScene();
        return pet;
    }

    /// Steps the director's clock by about the given seconds, in 1/60 s frames.
    static void advance(float seconds) {
        int frames = static_cast<int>(std::lround(seconds * 60));
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->stepFrame();
    }

    /// The children of a node that show a picture, in tree order.
    static std::vector<engine::Sprite*> spritesOf(const engine::Node* node, const std::string& image) {
        std::vector<engine::Sprite*> found;
        for (engine::Node* child : node->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && sprite->imagePath() == image)
                found.push_back(sprite);
        return found;
    }

    int* record = nullptr;
};
