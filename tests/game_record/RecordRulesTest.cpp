// The record's two compound rules (crediting coins, and what a category shows while an item is tried
// on) and the index check of debug and sanitizer builds.

#include "RecordFixture.h"

#include "game/record/RecordSlots.h"

#include <climits>

TEST_F(RecordTest, CreditedCoinsStayWithinZeroAndIntMax) {
    struct Case {
        int before, credit, after;
    };
    const Case cases[] = {
        {500, 50, 550},               // a plain reward
        {INT_MAX - 10, 50, INT_MAX},  // saturates at the top instead of wrapping to a negative balance
        {INT_MAX, INT_MAX, INT_MAX},
        {30, -50, 0},  // a debit larger than the balance leaves none
        {0, INT_MIN, 0},
        {-20, 5, 0},  // a damaged negative balance is mended by any credit
        {-20, 30, 10},
    };
    for (const Case& c : cases) {
        record[recordSlot::coins] = c.before;
        qwerty::creditCoins(c.credit);
        EXPECT_EQ(record[recordSlot::coins], c.after) << c.before << " + " << c.credit;
    }
}

TEST_F(RecordTest, ATriedOnItemInTheRangeIsShownInsteadOfTheChosenOne) {
    record[recordSlot::previewItem] = 260;
    EXPECT_EQ(qwerty::shownItem(253, 302, 255), 260);
    EXPECT_EQ(qwerty::shownItem(260, 260, 255), 260);  // both ends belong to the range
    EXPECT_EQ(qwerty::shownItem(303, 353, 304), 304);  // tried on in another category
    record[recordSlot::previewItem] = -1;
    EXPECT_EQ(qwerty::shownItem(253, 302, 255), 255);
}

TEST(RecordIndexDeathTest, AnIndexOutsideTheRecordStopsACheckedBuild) {
#if !defined(NDEBUG) || defined(POMELIN_CHECKED)
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(qwerty::checkIndex(qwerty::kRecordSize), "record index 20000 outside 0..19999");
    EXPECT_DEATH(qwerty::checkIndex(-1), "record index -1 outside");
#else
    GTEST_SKIP() << "release builds do not check record indices";
#endif
}
