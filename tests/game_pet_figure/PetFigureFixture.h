#pragma once
// The shared headless game base with a cleared record and a headless renderer on the director, a
// figure in a running scene, and helpers to step the director's clock and find the figure's sprites.

#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/record/qwerty.h"
#include "game/stage/pomelin.h"
#include "support/HeadlessGameTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

class PetFigureTest : public testing_support::HeadlessGameTest {
protected:
    static constexpr int kWidth = 480, kHeight = 800;

    static engine::Renderer& renderer() { return testing_support::sharedHeadlessRenderer(kWidth, kHeight); }

    void SetUp() override {
        HeadlessGameTest::SetUp();
        attachRenderer(kWidth, kHeight);
        clearRecord();
        record = qwerty::sharedQwerty()->record;
    }

    /// Wears one styled, tinted item in every slot (styles that have "_ext" overlays).
    void dressUp() {
        record[recordSlot::wornHair] = 1210 + 5;  // style 11
        record[recordSlot::wornClothes] = 690;    // with hand style 2
        record[recordSlot::wornPants] = 731;
        record[recordSlot::wornShoes] = 5132;    // style 10
        record[recordSlot::wornHat] = 5933;      // style 10
        record[recordSlot::wornGlasses] = 8334;  // style 10
        record[recordSlot::wornTops] = 14336;    // style 10
        record[recordSlot::wornShirt] = 10335;   // style 10
        record[recordSlot::wornEyes] = 620;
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
