/*
 * Each test starts from a new store file and a record of zeros, so nothing carries over.
 */
#pragma once
// The process-wide record over a settings store of the test's own.

#include "engine/storage/SettingsStore.h"
#include "game/record/qwerty.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

class RecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        storePath = testing_support::freshTempDir("record") + "/settings.db";
        // The path is set before the reset, so the next instance opens this test's file and not
        // the last one's.
        engine::SettingsStore::setDefaultPath(storePath);
        engine::SettingsStore::resetInstance();
        record = qwerty::sharedQwerty()->record;
        std::fill(record, record + qwerty::kRecordSize, 0);
    }
    void TearDown() override { engine::SettingsStore::resetInstance(); }

    std::string storePath;
    int* record = nullptr;
};
