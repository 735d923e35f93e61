#pragma once
// The face suite: the shared room fixture (support/RoomTest.h) with a healthy, awake, undressed pet,
// entered and run past the blink it starts with.

#include "support/RoomTest.h"

#include <gtest/gtest.h>

namespace face_test {

class FaceTest : public testing_support::RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        healthyAwake();
        record()[recordSlot::dirtClock] = -900;  // clean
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
        room = dynamic_cast<HelloWorld*>(scene->getChildByTag(HelloWorld::kLayerTag));
        healthyAwake();
        seconds(0.1f);
        return room;
    }
};

}  // namespace face_test
