/*
 * Puts the process-wide singletons into a known state before a test and resets the director, host
 * and settings after it, so that no test depends on another's leftovers. Tests act through the
 * game's services, then use the helpers here to read the recorded audio calls and log lines or to
 * advance time.
 */
#pragma once
// A clean process for each test: fresh settings store, recording audio, reset director, empty host.

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/storage/SettingsStore.h"
#include "game/services/Host.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        // The path is set before the reset, so that a store made afterwards opens the new file.
        engine::SettingsStore::setDefaultPath(testing_support::freshTempDir("game_services") + "/settings.db");
        engine::SettingsStore::resetInstance();
        engine::AudioEngine::resetInstance();
        engine::AudioEngine::useRecordingBackend();
        engine::Log::clear();
        HostMethods::getInstance()->clear();
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        HostMethods::getInstance()->clear();
        engine::SettingsStore::resetInstance();
    }

    static engine::AudioEngine& audio() { return *engine::AudioEngine::getInstance(); }

    // Counts by call name alone, whatever file was involved.
    static int callsNamed(const std::string& call) {
        const auto& calls = audio().calls();
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.call == call; }));
    }

    // Matches a whole line, not a part of one.
    static bool logged(const std::string& line) {
        const auto& lines = engine::Log::lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    static void stepSeconds(float seconds) {
        // Takes 60 frames as a second and rounds to the nearest frame: 0.55 s gives 33. Plain
        // truncation could lose a frame to float error.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine::Director::getInstance()->stepFrame();
    }
};
