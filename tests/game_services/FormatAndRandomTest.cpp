// Formatting (grouping, capitals, eChar's limit) and the random helpers' ranges.
#include "ServicesFixture.h"

#include "game/services/Kavro.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <set>
#include <vector>

// Checks Kavro's helpers that need no room: text formatting, random numbers and shuffles,
// distances and signs, and the screen metrics. Formatting is compared with exact results, while
// the random helpers are held to what must be true of every draw: the range, both ends reached, no
// value lost. The grouping counts characters and not digits, so the minus of "-123" is a fourth
// character and gets its own comma. The metrics depend on the Director's window size, which has to
// be set first.
TEST(KavroFormat, MoneyFormatGroupsCharactersFromTheRight) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (Case c : {Case{"1234567", "1,234,567"}, Case{"-123", "-,123"}, Case{"999", "999"}, Case{"1000", "1,000"},
                   Case{"123456", "123,456"}, Case{"", ""}, Case{"7", "7"}})
        EXPECT_EQ(Kavro::moneyFormat(c.in), c.out) << c.in;
}

TEST(KavroFormat, WordsAndNumbers) {
    EXPECT_EQ(Kavro::firstLetterCapital("slide puzzle  for two"), "Slide Puzzle  For Two");
    EXPECT_EQ(Kavro::firstLetterCapital(""), "");
    EXPECT_EQ(Kavro::convertInt(-42), "-42");
    EXPECT_EQ(Kavro::convertInt(INT_MIN), "-2147483648");
}

// A result lasts only until the next call, so a caller who needs it longer must copy it.
TEST(KavroFormat, ECharFormatsIntoOneSharedBufferAndCutsLongTexts) {
    EXPECT_STREQ(Kavro::eChar("Pomelin_%d.png", 3), "Pomelin_3.png");
    const char* first = Kavro::eChar("%s", "a");
    EXPECT_EQ(first, Kavro::eChar("%s", "b"));  // the same buffer, overwritten

    std::string exact(Kavro::kECharLimit, 'x');
    EXPECT_EQ(std::strlen(Kavro::eChar("%s", exact.c_str())), Kavro::kECharLimit);

    std::string longer(Kavro::kECharLimit + 5000, 'y');
    const char* cut = Kavro::eChar("%s!", longer.c_str());
    ASSERT_EQ(std::strlen(cut), Kavro::kECharLimit);
    // The format adds "!" after the long text, yet the last character is still a "y": the end is
    // cut off, including what the format itself adds.
    EXPECT_EQ(cut[Kavro::kECharLimit - 1], 'y');
}

TEST(KavroRandom, RangesIncludeBothEnds) {
    srand48(7);
    std::set<int> seen;
    // With 5000 draws over 101 values, an end that can be drawn is practically certain to turn up.
    for (int i = 0; i < 5000; ++i) {
        EXPECT_EQ(Kavro::randomKavro(5, 5), 5);
        int r = Kavro::randomKavro(0, 100);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 100);
        seen.insert(r);
    }
    EXPECT_TRUE(seen.count(0));
    EXPECT_TRUE(seen.count(100));
    EXPECT_EQ(Kavro::randomKavro(-3, -3), -3);
    // The span holds 2^32 values, too many for an int. Every int is a valid answer, so there is
    // none to check.
    int wide = Kavro::randomKavro(INT_MIN, INT_MAX);  // no overflow in the span
    (void)wide;

    for (int i = 0; i < 200; ++i) {
        float f = Kavro::randomFloat(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
    }
}

TEST(KavroRandom, ShufflesKeepEveryValue) {
    srand48(3);
    std::vector<int> values(499);
    std::iota(values.begin(), values.end(), 0);
    Kavro::shuffleArray(values.data(), static_cast<int>(values.size()));
    std::vector<int> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    // After sorting, place i must hold i, so no value was lost or doubled.
    for (int i = 0; i < 499; ++i) ASSERT_EQ(sorted[i], i);
    EXPECT_NE(values, sorted);

    const char* texts[] = {"a", "b", "c"};
    Kavro::randArray(texts, 3);
    std::set<std::string> names(std::begin(texts), std::end(texts));
    EXPECT_EQ(names.size(), 3u);

    int one = 9;
    Kavro::randArray(&one, 1);
    EXPECT_EQ(one, 9);
    Kavro::shuffleArray(nullptr, 0);  // nothing to shuffle, nothing happens
}

TEST(KavroGeometry, DistancesAndSigns) {
    EXPECT_FLOAT_EQ(Kavro::distanceTwoPoints({0, 0}, {3, 4}), 5);
    EXPECT_FLOAT_EQ(Kavro::diffTwoPoint({1, 1}, {4, 5}), 5);
    EXPECT_FLOAT_EQ(Kavro::distanceTwoPointsX({5, 0}, {2, 9}), 3);
    EXPECT_FLOAT_EQ(Kavro::distanceTwoPointsY({5, 0}, {2, 9}), 9);
    EXPECT_EQ(Kavro::eplus(-4), 4);
    EXPECT_EQ(Kavro::eminus(4), -4);
    EXPECT_EQ(Kavro::eminus(-4), -4);
    EXPECT_FLOAT_EQ(Kavro::eplus(-2.5f), 2.5f);
    EXPECT_FLOAT_EQ(Kavro::eminus(2.5f), -2.5f);
}

TEST_F(ServicesTest, ScreenMetricsOfTheDefaultWindow) {
    engine::Director::getInstance()->setWinSize({480, 860});
    EXPECT_FLOAT_EQ(Kavro::getSceneScale(Kavro::orientationPortrait), 1.5f);
    engine::Size sisa = Kavro::getScreenSisa(Kavro::orientationPortrait);
    EXPECT_FLOAT_EQ(sisa.width, 0);
    EXPECT_FLOAT_EQ(sisa.height, 140);
    EXPECT_EQ(Kavro::getScreenSize(Kavro::orientationPortrait), engine::Size(480, 860));
    engine::Vec2 minimal = Kavro::getMinimalPoint(Kavro::orientationPortrait);
    EXPECT_FLOAT_EQ(minimal.x, 80);
    // Half the window less half of 480 and a quarter of the spare 140: 430 - 240 - 35 = 155.
    EXPECT_FLOAT_EQ(minimal.y, 155);

    EXPECT_FLOAT_EQ(Kavro::getSceneScale(Kavro::orientationLandscape), 1.0f);
    engine::Vec2 wide = Kavro::getMinimalPoint(Kavro::orientationLandscape);  // sx = 1 < sy: offY = 270
    EXPECT_FLOAT_EQ(wide.x, 0);
    EXPECT_FLOAT_EQ(wide.y, 430 - 160 - 135);
}
