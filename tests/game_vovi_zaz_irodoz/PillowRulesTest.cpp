// The pillow game's rules as tables: judging a press by the front item, the countdown text, where
// stacks stand, and what a final score earns.

#include "game/games/vovi_zaz_irodoz/pillowRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using pillowRules::pressedButton;

// The tag alone decides: up to 200 is a pillow, from 201 on a pet, and both buttons are tried on
// both sides of that limit. A right press earns 10 or 30 points and carries no text; a wrong one
// earns nothing and names what should have been moved.
TEST(PillowRules, EachPressIsJudgedByTheFrontItem) {
    struct Case {
        pressedButton button;
        int frontTag;
        bool right;
        int points;
        const char* wrongText;
    };
    const Case cases[] = {
        {pressedButton::pillow, 100, true, 10, nullptr},  // the bottom pillow
        {pressedButton::pillow, 109, true, 10, nullptr},  // the top pillow of a stack of ten
        {pressedButton::pillow, 200, true, 10, nullptr},  // 200 is still a pillow
        {pressedButton::pillow, 201, false, 0, "Wrong, you need to move the pomelin."},
        {pressedButton::pillow, 999, false, 0, "Wrong, you need to move the pomelin."},
        {pressedButton::baby, 999, true, 30, nullptr},
        {pressedButton::baby, 201, true, 30, nullptr},
        {pressedButton::baby, 100, false, 0, "Wrong, you need to move the pillow."},
        {pressedButton::baby, 200, false, 0, "Wrong, you need to move the pillow."},
    };
    for (const Case& c : cases) {
        const pillowRules::pressVerdict v = pillowRules::judgePress(c.button, c.frontTag);
        SCOPED_TRACE(c.frontTag);
        EXPECT_EQ(v.right, c.right);
        EXPECT_EQ(v.points, c.points);
        // A null text is turned into an empty one first, because a std::string can't be built from
        // null; the strings are then compared by content, not by address.
        EXPECT_EQ(v.wrongText ? std::string(v.wrongText) : "", c.wrongText ? std::string(c.wrongText) : "");
    }
}

// 9 needs its leading zero, and a clock that ran below zero still reads as zero.
TEST(PillowRules, TheCountdownReadsInTwoDigitsAndStopsAtZero) {
    const std::pair<int, const char*> cases[] = {
        {59, "00 : 59"}, {10, "00 : 10"}, {9, "00 : 09"}, {1, "00 : 01"}, {0, "00 : 00"}, {-2, "00 : 00"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(pillowRules::countdownText(seconds), text) << seconds;
    }
}

TEST(PillowRules, StacksStandInColumnsAndRiseByOnePillow) {
    EXPECT_FLOAT_EQ(pillowRules::stackX(0), 235);
    EXPECT_FLOAT_EQ(pillowRules::stackX(1), 495);
    EXPECT_FLOAT_EQ(pillowRules::stackX(2), 755);
    EXPECT_FLOAT_EQ(pillowRules::pillowY(0), 161.5f);
    // Index 9 is the tenth pillow: 161.5 + 71 x 9 = 800.5. petY takes the number of pillows below
    // the pet instead, so 10 gives 103 + 710 = 813.
    EXPECT_FLOAT_EQ(pillowRules::pillowY(9), 800.5f);
    EXPECT_FLOAT_EQ(pillowRules::petY(0), 103);  // no pillows: the pet sits on the floor
    EXPECT_FLOAT_EQ(pillowRules::petY(10), 813);
    EXPECT_STREQ(pillowRules::shadowImage(999), "game_asset/12_babyShadow.png");
    EXPECT_FLOAT_EQ(pillowRules::shadowY(999), 120);
    EXPECT_STREQ(pillowRules::shadowImage(100), "game_asset/12_pillowShadow.png");
    EXPECT_FLOAT_EQ(pillowRules::shadowY(100), 133);
}

TEST(PillowRules, AFinalScoreReachesTiersAndExperience) {
    struct Case {
        int score;
        std::vector<int> tiers;
        int exp;
    };
    // A higher tier keeps the lower ones in the list. 1999 against 2000 and 3349 against 3350 pin
    // those limits to the point. Experience is cut, not rounded: 3349 / 3350 x 6 is just under 6
    // and gives 5.
    const Case cases[] = {
        {0, {}, 0},
        {1999, {}, 3},
        {2000, {16730}, 3},
        {2400, {16730, 16731}, 4},
        {2800, {16730, 16731, 16732}, 5},
        {3349, {16730, 16731, 16732}, 5},
        {3350, {16730, 16731, 16732, 16733}, 6},
        {4000, {16730, 16731, 16732, 16733, 16734}, 7},
        {5000, {16730, 16731, 16732, 16733, 16734, 16735}, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pillowRules::reachedTiers(c.score), c.tiers) << c.score;
        EXPECT_EQ(pillowRules::expForScore(c.score), c.exp) << c.score;
    }
}
