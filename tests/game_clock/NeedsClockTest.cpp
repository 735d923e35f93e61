/*
 * Puts known values into the pet's record, moves the clock to a given minute with countTimeDiffAt
 * and reads the same record back. Slot 5 keeps the last minute seen, slots 6 to 9 the four needs,
 * 13 the sleep state, 15 the grace minutes and 16 the dirt clock. Elapsed time is the new minute
 * minus slot 5, so a test sets slot 5 before the call or relies on the zeroed record. The table
 * tests for elapsed time and sleep also zero the record for each case, so one case can't leak into
 * the next.
 */
#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"
#include "game/record/qwerty.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class NeedsClock : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SettingsStore::setDefaultPath(testing_support::freshTempDir("clock") + "/settings.db");
        engine::SettingsStore::resetInstance();
        pet = qwerty::sharedQwerty();
        record = pet->record;
        // The pet is a shared object, so its record is zeroed here and each test starts from the
        // same state, with slot 5 at minute 0.
        std::fill(record, record + qwerty::kRecordSize, 0);
    }
    void TearDown() override { engine::SettingsStore::resetInstance(); }

    qwerty* pet = nullptr;
    int* record = nullptr;
};

// The order matches record slots 6 to 9.
struct Needs {
    int food, energy, health, fun;
};

struct ClockCase {
    int elapsed;
    int sleepState;
    Needs before;
    int graceMinutes;
    int dirtBefore;
    Needs after;
    int dirtAfter;
    int graceAfter;
};

}  // namespace

TEST_F(NeedsClock, ElapsedMinutesChangeTheNeeds) {
    // Rates a minute, with the fraction cut off: food 0.03, energy 0.1 awake, health 0.02 and fun
    // 0.4. In sleep state 1 energy rises by 0.22 instead. So 33 minutes cost no food (0.99) and 34
    // cost 1 (1.02). The dirt clock gains a minute per minute, and once it would reach 0 or more
    // it is set to 30: -900 + 900 and 5 + 10 both end there. With 60 grace minutes, 40 count
    // against health, and 0.8 cuts to 0. Health also stays at 80 when the clock goes back.
    const ClockCase cases[] = {
        // elapsed, sleep, food energy health fun, grace, dirt -> food energy health fun, dirt, grace
        {0, 0, {80, 80, 80, 80}, 0, -900, {80, 80, 80, 80}, -900, 0},
        {33, 0, {80, 80, 80, 80}, 0, -900, {80, 77, 80, 67}, -867, 0},
        {34, 0, {80, 80, 80, 80}, 0, -900, {79, 77, 80, 67}, -866, 0},
        {100, 0, {80, 80, 80, 80}, 0, -900, {77, 70, 78, 40}, -800, 0},
        {100, 2, {80, 80, 80, 80}, 0, -900, {77, 70, 78, 40}, -800, 0},  // lamp off, awake
        {1, 1, {80, 80, 80, 80}, 0, -900, {80, 80, 80, 80}, -899, 0},    // 0.22 truncates to 0
        {5, 1, {80, 80, 80, 80}, 0, -900, {80, 81, 80, 78}, -895, 0},
        {300, 1, {80, 40, 80, 80}, 0, -900, {71, 100, 74, 0}, -600, 0},
        {600, 0, {80, 80, 80, 80}, 0, -900, {62, 20, 68, 0}, -300, 0},
        {900, 0, {80, 80, 80, 80}, 0, -900, {53, 0, 62, 0}, 30, 0},
        {5000, 0, {80, 80, 80, 80}, 0, -900, {0, 0, 0, 0}, 30, 0},
        {10, 0, {80, 80, 80, 80}, 0, 5, {80, 79, 80, 76}, 30, 0},  // dirty stays at the same scrubbing
        // Grace minutes spare health: only the minutes beyond them count, then the grace is gone.
        {100, 0, {80, 80, 80, 80}, 60, -900, {77, 70, 80, 40}, -800, 0},
        {100, 0, {80, 80, 80, 80}, 100, -900, {77, 70, 80, 40}, -800, 100},
        {100, 0, {80, 80, 80, 80}, 200, -900, {77, 70, 80, 40}, -800, 200},
        // A clock that went back raises the needs (clamped) and winds the dirt clock back.
        {-100, 0, {80, 80, 80, 80}, 0, -900, {83, 90, 80, 100}, -1000, 0},
        {-100, 1, {80, 80, 80, 80}, 0, -900, {83, 58, 80, 100}, -1000, 0},
    };
    for (const ClockCase& c : cases) {
        std::fill(record, record + qwerty::kRecordSize, 0);
        record[5] = 1000;
        record[6] = c.before.food;
        record[7] = c.before.energy;
        record[8] = c.before.health;
        record[9] = c.before.fun;
        record[13] = c.sleepState;
        record[15] = c.graceMinutes;
        record[16] = c.dirtBefore;
        // Slot 5 was set to 1000, so the difference the pet sees is exactly c.elapsed, which may
        // be negative.
        pet->countTimeDiffAt(1000 + c.elapsed);
        SCOPED_TRACE(::testing::Message() << "elapsed " << c.elapsed << " sleep " << c.sleepState);
        EXPECT_EQ(record[5], 1000 + c.elapsed);
        EXPECT_EQ(record[6], c.after.food);
        EXPECT_EQ(record[7], c.after.energy);
        EXPECT_EQ(record[8], c.after.health);
        EXPECT_EQ(record[9], c.after.fun);
        EXPECT_EQ(record[16], c.dirtAfter);
        EXPECT_EQ(record[15], c.graceAfter);
    }
}

TEST_F(NeedsClock, SleepThatFillsEnergyFromHalfOrLessCountsOnce) {
    const struct {
        // Asleep, 300 minutes add 66. From 40 or 50 that passes 100 and counts; from 51 it fills
        // too, but the sleep began above half. 100 minutes add 22, and 62 is not full.
        int energyBefore, minutes, countAfter;
    } cases[] = {{40, 300, 1}, {50, 300, 1}, {51, 300, 0}, {40, 100, 0}};
    for (const auto& c : cases) {
        std::fill(record, record + qwerty::kRecordSize, 0);
        record[7] = c.energyBefore;
        record[13] = 1;
        // Slot 5 is 0 after the fill, so the minute passed in is also the time slept.
        pet->countTimeDiffAt(c.minutes);
        EXPECT_EQ(record[16626], c.countAfter) << "from energy " << c.energyBefore;
        EXPECT_EQ(record[16650], 0) << "one count is below the first tier";
    }
    // The second full sleep reaches the first tier.
    record[7] = 10;
    record[13] = 1;
    record[16626] = 1;
    // The last case left its own minute, 100, in slot 5. Back at 0, the call below covers 1000
    // minutes, which is 220 points of energy and more than enough to fill up from 10.
    record[5] = 0;
    pet->countTimeDiffAt(1000);
    EXPECT_EQ(record[16626], 2);
    // Slot 16650 moves from 0 to 1 when the count in 16626 reaches 2.
    EXPECT_EQ(record[16650], 1);
}

TEST_F(NeedsClock, TheUpdateIsLoggedWithTheNewMinuteTwice) {
    record[5] = 1000;
    // Emptied first, so the last line can come only from the call below.
    engine::Log::clear();
    pet->countTimeDiffAt(1034);
    ASSERT_FALSE(engine::Log::lines().empty());
    // The text is compared whole: both numbers are the new minute, the old minute 1000 does not
    // appear, and 34 is the difference.
    EXPECT_EQ(engine::Log::lines().back(), "diffTime 1034, 1034 = 34 menit");
}

TEST_F(NeedsClock, AClockFromADamagedRecordWrapsInsteadOfOverflowing) {
    // 1000 - (-2147483000) does not fit: it wraps to -2147483296, a clock gone far back.
    record[5] = -2147483000;
    record[16] = 2147483000;
    pet->countTimeDiffAt(1000);
    EXPECT_EQ(record[5], 1000);
    // The negative difference raises the needs far past 100 from 0, and the clamp holds them
    // there.
    EXPECT_EQ(record[6], 100);
    EXPECT_EQ(record[9], 100);
    // 2147483000 - 2147483296 is -296: the dirt clock takes the wrapped difference as it is.
    EXPECT_EQ(record[16], -296);
}

TEST_F(NeedsClock, EditStatusClampsToZeroAndHundred) {
    const struct {
        // The last two rows sit at the limits of int, where a plain int sum would overflow, yet
        // they must still clamp to 100 and 0. The smallest int is written as a subtraction because
        // 2147483648 does not fit in an int.
        int value, delta, result;
    } cases[] = {{3, -10, 0},   {98, 10, 100}, {50, 0, 50},          {0, -1, 0},
                 {100, 1, 100}, {-20, 5, 0},   {2147483647, 1, 100}, {-2147483647 - 1, -1, 0}};
    for (const auto& c : cases) {
        record[6] = c.value;
        pet->editStatus(6, c.delta);
        EXPECT_EQ(record[6], c.result) << c.value << " + " << c.delta;
    }
}

TEST_F(NeedsClock, PredicatesHoldAtTwentyFiveAndBelow) {
    for (int value : {-5, 0, 25, 26, 100}) {
        // The end of the range is exclusive, so this fills slots 6 to 9 and leaves slot 10 alone.
        std::fill(record + 6, record + 10, value);
        bool low = value <= 25;
        EXPECT_EQ(pet->pomelinHungry(), low) << value;
        EXPECT_EQ(pet->pomelinSleepy(), low) << value;
        EXPECT_EQ(pet->pomelinSick(), low) << value;
        EXPECT_EQ(pet->pomelinBored(), low) << value;
    }
    // Each reads its own need.
    std::fill(record + 6, record + 10, 100);
    record[6] = 25;
    EXPECT_TRUE(pet->pomelinHungry());
    EXPECT_FALSE(pet->pomelinSleepy() || pet->pomelinSick() || pet->pomelinBored());
    // Each need goes back to 100 before the next one drops, so a predicate that read a neighbour's
    // slot would give the wrong answer.
    record[6] = 100;
    record[7] = 25;
    EXPECT_TRUE(pet->pomelinSleepy());
    record[7] = 100;
    record[8] = 25;
    EXPECT_TRUE(pet->pomelinSick());
    record[8] = 100;
    record[9] = 25;
    EXPECT_TRUE(pet->pomelinBored());
    EXPECT_FALSE(pet->pomelinHungry() || pet->pomelinSleepy() || pet->pomelinSick());
}
