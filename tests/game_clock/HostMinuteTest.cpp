/*
 * Drives the pet's clock through the getCurrentMinute host method, first registered and then
 * cleared, and reads the stored minute and food from the record.
 */
#include "engine/storage/SettingsStore.h"
#include "game/record/qwerty.h"
#include "game/services/Host.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

TEST(HostMinute, TheClockRunsOnTheHostsMinuteCount) {
    engine::SettingsStore::setDefaultPath(testing_support::freshTempDir("host_minute") + "/settings.db");
    engine::SettingsStore::resetInstance();
    qwerty* pet = qwerty::sharedQwerty();
    int minute = 5000;
    HostMethods::getInstance()->addInt("getCurrentMinute", [&minute] { return minute; });
    pet->record[5] = 4900;
    pet->record[6] = 50;
    pet->countTimeDiff();
    EXPECT_EQ(pet->record[5], 5000);
    // 100 minutes at 0.03 a minute take 3 from 50.
    EXPECT_EQ(pet->record[6], 47);

    // Without the host's clock the minute reads -1 and is stored; the next real minute then sees
    // a long absence.
    HostMethods::getInstance()->clear();
    pet->countTimeDiff();
    EXPECT_EQ(pet->record[5], -1);
    HostMethods::getInstance()->addInt("getCurrentMinute", [&minute] { return minute; });
    pet->record[6] = 100;
    pet->countTimeDiff();
    // From -1 to 5000 is 5001 minutes, about 150 points of food, so 100 clamps to 0.
    EXPECT_EQ(pet->record[6], 0);
    // The callback refers to the local minute, so it must go before the test returns.
    HostMethods::getInstance()->clear();
    engine::SettingsStore::resetInstance();
}
