#pragma once
// A bare stage scene under the director, on a window of a chosen size, with the record, the
// settings store, the sound log and the asset pack set up for each test.

#include "app/GameWindow.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/label/LabelBMFont.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/storage/SettingsStore.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/stage/kavro_stage.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace stage_test {

/// The stage with nothing of its own, counting the scene's refreshes.
class BareStage : public kavro_stage {
public:
    BareStage() = default;
    static BareStage* create() { return engine::createObject<BareStage>(); }
    bool init() override { return engine::Layer::init(); }
    void editUI() override { ++editUICalls; }
    int editUICalls = 0;
};

class StageTest : public ::testing::Test {
protected:
    void SetUp() override {
        director()->reset();
        director()->setWinSize({320, 480});
        engine::FileUtils::setAssetRoot(testing_support::assetDir());
        engine::SettingsStore::setDefaultPath(testing_support::freshTempDir(testName()) + "/settings.db");
        engine::SettingsStore::resetInstance();
        engine::AudioEngine::useRecordingBackend();
        engine::AudioEngine::resetInstance();
        engine::Log::clear();
        record()[recordSlot::currentGame] = recordSlot::bestScore;
        record()[recordSlot::bestScore] = 0;
        for (int k = 16629; k <= 16963; ++k) record()[k] = 0;
    }
    void TearDown() override {
        director()->reset();
        director()->setWinSize({gameWindow::kWidthPoints, gameWindow::kHeightPoints});
        engine::SettingsStore::resetInstance();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static int* record() { return qwerty::sharedQwerty()->record; }
    static std::string testName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

    /// Puts the layer in a new scene and runs it (one frame), so its actions and calls tick.
    template <class Layer>
    static Layer* run(Layer* layer) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(layer);
        director()->runWithScene(scene);
        director()->stepFrame();
        return layer;
    }
    static BareStage* runBare() { return run(BareStage::create()); }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) director()->stepFrame();
    }
    static void seconds(float s) { frames(static_cast<int>(s * 60 + 0.999f)); }

    /// A design point to where a finger touches the window (the stage's own scaling).
    static engine::Vec2 toWindow(const kavro_stage& s, engine::Vec2 design) {
        return {design.x * s.stageScaleX, design.y * s.stageScaleY};
    }
    static void tapAt(const kavro_stage& s, engine::Vec2 design) {
        const engine::Vec2 w = toWindow(s, design);
        director()->getTouchDispatcher()->touchBegan(1, w);
        director()->getTouchDispatcher()->touchEnded(1, w);
    }

    static int soundCount(const std::string& file) {
        const auto& calls = engine::AudioEngine::getInstance()->calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const engine::AudioCall& c) {
            return c.file == file && c.call == "playEffect";
        }));
    }
    static bool logged(const std::string& line) {
        const auto& lines = engine::Log::lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

/// The labels under a node (not deeper) that show the text.
inline engine::LabelBMFont* labelWithText(engine::Node* parent, const std::string& text) {
    for (engine::Node* child : parent->getChildren())
        if (auto* label = dynamic_cast<engine::LabelBMFont*>(child); label && label->getString() == text) return label;
    return nullptr;
}

inline engine::Sprite* spriteWithImage(engine::Node* parent, const std::string& image) {
    for (engine::Node* child : parent->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && sprite->imagePath() == image) return sprite;
    return nullptr;
}

}  // namespace stage_test
