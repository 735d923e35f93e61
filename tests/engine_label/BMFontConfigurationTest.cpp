/*
 * Loads bitmap font descriptions from disk and checks the parsed metrics, glyphs, page paths and
 * kernings, the cache per file, and the failure path. The small fixture font gives exact numbers,
 * the fonts of the asset pack are only checked for plausible content, and damaged copies of the
 * fixture must give null with a single log line. Tests that load fonts successfully purge the
 * cache at their end, since it outlives them.
 */
#include "FontFixture.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace label_test;

TEST(BMFontConfiguration, ReadsMetricsCharactersPagesAndKernings) {
    const std::string dir = testing_support::freshTempDir("bmfont_reads");
    const std::string fnt = writeFixtureFont(dir);
    BMFontConfiguration* font = BMFontConfiguration::create(fnt);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->faceName(), "Fixture");
    EXPECT_EQ(font->lineHeight(), 10);
    EXPECT_EQ(font->base(), 8);
    ASSERT_EQ(font->pages().size(), 1u);
    EXPECT_EQ(font->pages()[0], dir + "/fixture.bmp");  // next to the .fnt
    EXPECT_EQ(font->characterCount(), 4u);
    const BMFontChar* b = font->character(U'b');
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->rect, Rect(8, 0, 6, 8));
    EXPECT_EQ(b->yOffset, 2);
    EXPECT_EQ(b->xAdvance, 8);
    // 0xE9 is 233, the id of the é in the fixture; characters are looked up by code point.
    EXPECT_NE(font->character(0xE9), nullptr);
    EXPECT_EQ(font->character(U'z'), nullptr);
    EXPECT_EQ(font->kerning(U'a', U'b'), -2);
    // Kerning depends on the order of the pair: only a before b is listed, and an unlisted pair
    // counts as 0.
    EXPECT_EQ(font->kerning(U'b', U'a'), 0);
    // Cached per file.
    EXPECT_EQ(BMFontConfiguration::create(fnt), font);
    // The cache is emptied last, as the font pointers above are compared while it still holds
    // them.
    BMFontConfiguration::purgeCache();
}

TEST(BMFontConfiguration, ReadsEveryFontOfThePack) {
    for (const char* name : {"fonts/fntXX_22.fnt", "fonts/fntHelvetica_20.fnt", "fonts/game_4_number.fnt"}) {
        BMFontConfiguration* font = BMFontConfiguration::create(testing_support::assetDir() + "/" + name);
        ASSERT_NE(font, nullptr) << name;
        EXPECT_GT(font->lineHeight(), 0) << name;
        EXPECT_NE(font->character(U'0'), nullptr) << name;
    }
    BMFontConfiguration::purgeCache();
}

TEST(BMFontConfiguration, MissingOrBrokenFilesGiveNullAndOneLogLine) {
    const std::string good = kFixtureFont;
    // Replaces the first match only. The searched text must occur exactly as in the fixture,
    // double blanks included: a failed find returns npos, and replace would then throw.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char* name;
        std::string text;
    };
    // Each case damages one thing and leaves the rest valid, so a failure points at a single
    // check. "xadvance=4" occurs only in the row of the blank, so that row alone loses its
    // advance.
    const std::vector<Case> cases = {
        {"empty file", ""},
        {"not a font", "<?xml version=\"1.0\"?>\n<font/>\n"},
        {"no common line", replaced("common lineHeight=10", "cummon lineHeight=10")},
        {"line height not a number", replaced("lineHeight=10", "lineHeight=ten")},
        {"char on a page that does not exist", replaced("width=6 height=8 xoffset=1 yoffset=2  xadvance=8 page=0",
                                                        "width=6 height=8 xoffset=1 yoffset=2  xadvance=8 page=3")},
        {"char without its advance", replaced("xadvance=4", "")},
        {"no page file", replaced("page id=0 file=\"fixture.bmp\"", "")},
    };
    for (const Case& c : cases) {
        const std::string dir = testing_support::freshTempDir("bmfont_broken");
        const std::string fnt = writeFixtureFont(dir, c.text);
        // The log is shared, so it is cleared to make the count cover this load alone.
        Log::clear();
        EXPECT_EQ(BMFontConfiguration::create(fnt), nullptr) << c.name;
        EXPECT_EQ(Log::lines().size(), 1u) << c.name;
    }
    Log::clear();
    EXPECT_EQ(BMFontConfiguration::create("/nonexistent/font.fnt"), nullptr);
    ASSERT_EQ(Log::lines().size(), 1u);
    // For a file that cannot be opened, the log line must name its path.
    EXPECT_NE(Log::lines()[0].find("/nonexistent/font.fnt"), std::string::npos);
}
