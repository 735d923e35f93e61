#pragma once
// A room scene under the director with a fresh settings store, the sound log, a host clock the test
// moves by hand, and a pet whose needs each test sets.

#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/storage/SettingsStore.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/room/HelloWorld.h"
#include "game/services/Host.h"
#include "support/HeadlessGameTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace room_care_test {

// Tags of the signs.
enum Tag {
    kTagDirt = 156,
    kTagRedFace = 157,
    kTagRunnyNose = 158,
    kTagHungry = 169,
    kTagBottle = 33,
    kTagDarkness = 178,
};

class RoomCareTest : public testing_support::HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        HostMethods::shared().addInt("getCurrentMinute", [this] { return hostMinute; });
        settle();
    }
    void TearDown() override {
        HeadlessGameTest::TearDown();
        HostMethods::shared().remove("getCurrentMinute", HostMethods::kInt);
    }

    /// A content pet in the kitchen, clean, awake, with no clock time to catch up on.
    void settle() {
        int* r = record();
        r[recordSlot::lastSeenMinute] = hostMinute;
        r[recordSlot::needFood] = r[recordSlot::needEnergy] = r[recordSlot::needHealth] = r[recordSlot::needFun] = 80;
        r[recordSlot::sleepState] = 0;
        r[recordSlot::dirtClock] = -500;
        r[recordSlot::drinkPace] = 0;
        r[recordSlot::currentRoom] = 43;
        r[17025] = 0;  // not back from a game
        r[recordSlot::tutorialStep] = 2;  // the tutorial is done
        for (int id = 103; id <= 110; ++id) r[id] = 0;
        for (int id = 171; id <= 180; ++id) r[id] = 0;
        for (int k = recordSlot::milkCount; k <= recordSlot::fullEnergyCount; ++k) r[k] = 0;
        for (int k = 16629; k <= 16963; ++k) r[k] = 0;  // no achievement earned, none pending
        r[recordSlot::coins] = 100;
    }

    /// Builds the room scene with the record as it stands and runs it for a frame.
    HelloWorld* openRoom() {
        director()->reset();
        engine::Scene* scene = HelloWorld::scene();
        director()->runWithScene(scene);
        director()->stepFrame();
        room = static_cast<HelloWorld*>(scene->getChildByTag(1));
        return room;
    }


    static bool soundLooped(const std::string& file) {
        const auto& calls = engine::AudioEngine::shared().calls();
        return std::any_of(calls.begin(), calls.end(), [&](const engine::AudioCall& c) {
            return c.file == file && c.call == "playEffect" && c.loop;
        });
    }
    static int spritesShowing(engine::Node* parent, const std::string& image) {
        int n = 0;
        for (engine::Node* child : parent->getChildren())
            if (auto* s = dynamic_cast<engine::Sprite*>(child); s && s->imagePath() == image) ++n;
        return n;
    }
    engine::Node* stageChild(int tag) const { return room->stage->getChildByTag(tag); }

    int hostMinute = 100000;
    HelloWorld* room = nullptr;
};

}  // namespace room_care_test
