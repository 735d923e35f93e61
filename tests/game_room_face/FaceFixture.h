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
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/room/HelloWorld.h"
#include "support/HeadlessGameTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace face_test {

class FaceTest : public testing_support::HeadlessGameTest {
protected:

    void SetUp() override {
        HeadlessGameTest::SetUp();
        healthyAwake();
        record()[16] = -900;     // clean
        record()[17016] = -1;    // nothing tried on
        record()[17025] = 0;     // not back from a game
    }


    static void healthyAwake() {
        for (int need = recordSlot::needFood; need <= recordSlot::needFun; ++need) record()[need] = 100;
        record()[recordSlot::sleepState] = 0;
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



    HelloWorld* room = nullptr;
};

}  // namespace face_test
