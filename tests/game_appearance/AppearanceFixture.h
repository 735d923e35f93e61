#pragma once
// The shared headless game base with a cleared record and a headless renderer on the director
// (masked sprites draw when they are made).

#include "engine/nodes/Sprite.h"
#include "game/record/qwerty.h"
#include "support/HeadlessGameTest.h"

#include <gtest/gtest.h>

#include <algorithm>

class AppearanceTest : public testing_support::HeadlessGameTest {
protected:
    static engine::Renderer& renderer() { return testing_support::sharedHeadlessRenderer(64, 64); }

    void SetUp() override {
        HeadlessGameTest::SetUp();
        attachRenderer(64, 64);
        clearRecord();
        record = qwerty::sharedQwerty()->record;
    }

    int* record = nullptr;
};
