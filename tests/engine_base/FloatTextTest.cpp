// The browser build's number texts (C library) against the C++ library's: the same text for a
// setting's float, and the same verdict and value for a script's number.
#include "engine/base/FloatText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(FloatText, PrintfTextIsTheShortestRoundTripLikeToChars) {
    const float values[] = {0.0f,
                            -0.0f,
                            0.5f,
                            0.25f,
                            1.0f,
                            -3.75f,
                            0.1f,
                            1.0f / 3.0f,
                            12.0f,
                            100.0f,
                            1e-7f,
                            3.4e38f,
                            std::numeric_limits<float>::denorm_min(),
                            16777217.0f,
                            0.3f,
                            2.5e-3f};
    for (float value : values) {
        std::string text = engine::floatTextByPrintf(value);
        float back = 0;
        ASSERT_TRUE(engine::parseFloat(text, back)) << text;
        EXPECT_EQ(back, value) << text;
        EXPECT_LE(text.size(), engine::floatText(value).size() + 2) << text << " against " << engine::floatText(value);
    }
    // The values settings and scripts hold read the same both ways.
    for (float value : {0.0f, 0.5f, 0.25f, 1.0f, -3.75f, 0.1f, 12.0f, 0.3f}) {
        EXPECT_EQ(engine::floatTextByPrintf(value), engine::floatText(value));
    }
}

TEST(FloatText, StrtofParseAgreesWithFromChars) {
    const char* words[] = {"0",   "0.5",  "-2",  "1e3",  "1.5e-2", ".5",  "5.",
                           "inf", "nan",  "-0",  "1e40", "",       "+1",  " 1",
                           "1 ",  "0x10", "1,5", "abc",  "1e",     "--1", "3.14159265358979"};
    for (const char* word : words) {
        float fromChars = -1, byStrtof = -1;
        bool expected = engine::parseFloat(word, fromChars);
        bool got = engine::parseFloatByStrtof(word, byStrtof);
        EXPECT_EQ(got, expected) << "'" << word << "'";
        if (expected && got && !std::isnan(fromChars)) {
            EXPECT_EQ(byStrtof, fromChars) << "'" << word << "'";
        }
    }
}

}  // namespace
