/*
 * Checks the static calls that read and change single record entries: set, increment and
 * decrement, then the counters that mark achievement flags, and the scan for the next one to
 * announce. A flag goes from 0 (not earned) to 1 (earned) to 2 (announced).
 */
#include "RecordFixture.h"

#include <climits>

TEST_F(RecordTest, DecrementFloorsAtZero) {
    record[3] = 4;
    qwerty::dataDecrement(3, 10);
    EXPECT_EQ(record[3], 0);
    record[3] = 40;
    qwerty::dataDecrement(3, 10);
    EXPECT_EQ(qwerty::dataGet(3), 30);
    qwerty::dataIncrement(3, 5);
    qwerty::dataSet(4, 47);
    EXPECT_EQ(record[3], 35);
    EXPECT_EQ(record[4], 47);
}

TEST_F(RecordTest, SumsOfDamagedEntriesWrapInsteadOfOverflowing) {
    record[3] = INT_MAX;
    qwerty::dataIncrement(3, 1);
    EXPECT_EQ(record[3], INT_MIN);
    record[3] = INT_MIN;
    // The wrapped result is positive, so the floor at zero leaves it alone.
    qwerty::dataDecrement(3, 1);
    EXPECT_EQ(record[3], INT_MAX);
}

TEST_F(RecordTest, CareCounterMarksEachTierOnceAtItsThreshold) {
    const int counter = 16623, first = 16629;
    record[counter] = 1;
    qwerty::dataAchievement(counter, first, 0);
    EXPECT_EQ(record[counter], 2);
    EXPECT_EQ(record[first], 1);
    EXPECT_EQ(record[first + 1], 0);

    // An announced tier is never set back to "earned".
    record[first] = 2;
    // Count 9 marks nothing; count 10 marks the second tier.
    record[counter] = 8;
    qwerty::dataAchievement(counter, first, 0);
    EXPECT_EQ(record[first], 2);
    EXPECT_EQ(record[first + 1], 0);
    qwerty::dataAchievement(counter, first, 0);
    EXPECT_EQ(record[counter], 10);
    EXPECT_EQ(record[first + 1], 1);

    // A tier reached while the one below is still unannounced is marked too.
    record[first] = 1;
    record[first + 1] = 0;
    // The step to 5000 reaches the last threshold and marks all seven tiers at once.
    record[counter] = 4999;
    qwerty::dataAchievement(counter, first, 0);
    for (int tier = 0; tier < 7; ++tier) EXPECT_EQ(record[first + tier], 1) << "tier " << tier;
}

TEST_F(RecordTest, ASkippingCounterOnlyCounts) {
    record[16627] = 1;
    // With a last argument of 1 the count of 2 leaves the flag at 0, while 0 marked it above.
    qwerty::dataAchievement(16627, 16657, 1);
    EXPECT_EQ(record[16627], 2);
    EXPECT_EQ(record[16657], 0);
}

TEST_F(RecordTest, AchievementCheckNeedsTheThresholdAndAnUnearnedFlag) {
    record[16624] = 9;
    qwerty::achievementCheck(16624, 16637, 10);
    EXPECT_EQ(record[16637], 0);
    record[16624] = 10;
    qwerty::achievementCheck(16624, 16637, 10);
    EXPECT_EQ(record[16637], 1);
}

TEST_F(RecordTest, PopupFindsTheLowestEarnedUnannouncedAchievement) {
    EXPECT_EQ(qwerty::achievementPopup(), -1);
    record[16628] = 1;  // outside the range scanned
    record[16964] = 1;
    EXPECT_EQ(qwerty::achievementPopup(), -1);
    record[16700] = 1;
    // A 2 is already announced, so 16700 wins although 16650 is lower.
    record[16650] = 2;
    EXPECT_EQ(qwerty::achievementPopup(), 16700);
    record[16963] = 1;
    record[16629] = 1;
    EXPECT_EQ(qwerty::achievementPopup(), 16629);
}
