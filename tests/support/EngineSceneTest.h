#pragma once
// The fixture of the engine tests that build a scene: a fresh director running one empty scene,
// already entered; the director is reset again afterwards, which frees the scene.

#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"

#include <gtest/gtest.h>

namespace testing_support {

class EngineSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        director->reset();
        scene = engine::Scene::create();
        director->runWithScene(scene);
        director->stepFrame();
    }
    void TearDown() override { director->reset(); }

    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = nullptr;  // the running scene
};

}  // namespace testing_support
