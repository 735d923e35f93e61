#include "FontFixture.h"

#include "engine/label/BMFontLayout.h"
#include "engine/label/Utf8.h"

#include <gtest/gtest.h>

#include <map>

using namespace engine;
using namespace label_test;

namespace {

class BMFontLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = BMFontConfiguration::createWithText(kFixtureFont, "fixture.fnt");
        ASSERT_NE(font.get(), nullptr);
    }
    BMFontLayout lay(const std::string& text, float width = 0, TextAlignment alignment = TextAlignment::Left) {
        return layoutBMFontText(*font, utf8::decode(text), width, alignment);
    }
    /// Centre of each placed character by its index in the text.
    static std::map<std::size_t, Vec2> centres(const BMFontLayout& layout) {
        std::map<std::size_t, Vec2> result;
        for (const GlyphPlace& place : layout.glyphs) result[place.index] = place.center;
        return result;
    }
    /// The line each placed character went to, as a string of digits ("." for no place).
    static std::string linesOf(const BMFontLayout& layout, std::size_t length) {
        std::string result(length, '.');
        for (const GlyphPlace& place : layout.glyphs) result[place.index] = static_cast<char>('0' + place.line);
        return result;
    }
    RefPtr<BMFontConfiguration> font;
};

}  // namespace

TEST_F(BMFontLayoutTest, PlacesGlyphsByOffsetsAdvancesAndKerning) {
    BMFontLayout layout = lay("ab");
    auto at = centres(layout);
    EXPECT_EQ(at[0], Vec2(1 + 3, 10 - 4 - 3));          // xoffset + half width; line top - yoffset - half height
    EXPECT_EQ(at[1], Vec2(8 - 2 + 1 + 3, 10 - 2 - 4));  // after a's advance, kerned by -2
    EXPECT_EQ(layout.size, Size(14, 10));
}

TEST_F(BMFontLayoutTest, LineBreaksStackLinesFromTheTopAndCountAsCharacters) {
    BMFontLayout layout = lay("a\nb");
    auto at = centres(layout);
    EXPECT_EQ(layout.lines, 2);
    EXPECT_EQ(layout.size, Size(8, 20));
    EXPECT_EQ(at[0].y, 20 - 4 - 3);
    ASSERT_EQ(at.count(1), 0u);             // the line break has no glyph ...
    EXPECT_EQ(at[2], Vec2(4, 10 - 2 - 4));  // ... but keeps its index
}

TEST_F(BMFontLayoutTest, EmptyTextIsOneEmptyLine) {
    BMFontLayout layout = lay("");
    EXPECT_TRUE(layout.glyphs.empty());
    EXPECT_EQ(layout.size, Size(0, 10));
}

TEST_F(BMFontLayoutTest, WrapsAtWordsAndBreaksWordsLongerThanTheWidth) {
    struct Case {
        const char* text;
        float width;
        const char* lines;  // the line of every character; "." = no glyph (dropped blank, missing)
    };
    const std::vector<Case> cases = {
        {"aa aa aa", 0, "00000000"},
        {"aa aa aa", 20, "00.11.22"},  // each "aa" is 15 wide, two with the blank are 35
        {"aa aa aa", 40, "00000.11"},
        {"aa  aa", 20, "00..11"},  // every blank at the break goes
        {"aaaaa", 20, "00112"},    // the third a would end at 23
        {"aa aaaaa", 20, "00.11223"},
        {"a\naa aa", 20, "0.11.22"},
        {"a?b", 0, "0.0"},  // a character the font lacks takes no place
    };
    for (const Case& c : cases) {
        BMFontLayout layout = lay(c.text, c.width);
        EXPECT_EQ(linesOf(layout, utf8::decode(c.text).size()), c.lines) << c.text << " / " << c.width;
        if (c.width <= 0) continue;
        for (const GlyphPlace& place : layout.glyphs)
            EXPECT_LE(place.center.x + place.glyph->rect.size.width / 2, c.width) << c.text;
    }
}

TEST_F(BMFontLayoutTest, AlignsEachLineWithinTheLongestLine) {
    struct Case {
        TextAlignment alignment;
        float shortLineX;  // centre of the only a of the short line
    };
    for (const Case& c :
         {Case{TextAlignment::Left, 4}, Case{TextAlignment::Center, 8}, Case{TextAlignment::Right, 12}}) {
        BMFontLayout layout = lay("aa\na", 0, c.alignment);
        auto at = centres(layout);
        EXPECT_EQ(layout.size.width, 16);
        EXPECT_EQ(at[0].x, 4);  // the longest line does not move
        EXPECT_EQ(at[3].x, c.shortLineX) << static_cast<int>(c.alignment);
    }
}

TEST_F(BMFontLayoutTest, DecodesUtf8AndReplacesBrokenBytes) {
    EXPECT_EQ(utf8::decode("a\xC3\xA9"), (std::vector<char32_t>{U'a', 0xE9}));
    EXPECT_EQ(utf8::decode("\xC3"), (std::vector<char32_t>{utf8::kReplacement}));
    EXPECT_EQ(utf8::decode("\xE2\x82"), (std::vector<char32_t>{utf8::kReplacement, utf8::kReplacement}));
    EXPECT_EQ(utf8::decode("\xC0\x80"), (std::vector<char32_t>{utf8::kReplacement, utf8::kReplacement}));  // overlong
    BMFontLayout layout =
        lay("\xC3\xA9"
            "a");
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_EQ(layout.glyphs[1].index, 1u);  // indices count characters, not bytes
}
