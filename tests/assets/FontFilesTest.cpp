// Every bitmap font of the pack reads as a BMFont text file whose page images load and whose
// characters cover printable ASCII; the system font files are real TrueType files.

#include "support/TestPaths.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One line of the text format: a tag followed by key=value pairs (values may be quoted).
struct FntLine {
    std::string tag;
    std::map<std::string, std::string> values;
    // Gives -1 for an absent key, which makes checks such as base above 0 fail instead of
    // throwing. A value is read up to its first non-digit, so a carriage return left at its end
    // does no harm, but a value that does not start with a number throws.
    int number(const std::string& key) const {
        auto it = values.find(key);
        return it == values.end() ? -1 : std::stoi(it->second);
    }
};

// For example, page id=0 file="my font.png" gives the tag "page" and the values id "0" and file
// "my font.png". An empty line gives an empty tag, which the font test ignores.
FntLine parseLine(const std::string& text) {
    FntLine line;
    size_t i = 0;
    auto skipSpaces = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
    };
    skipSpaces();
    while (i < text.size() && text[i] != ' ') line.tag += text[i++];
    // Each round consumes at least one character, since after the spaces are skipped there is
    // either a key character or an equals sign, so the loop must end. A word without an equals
    // sign is stored with an empty value.
    while (true) {
        skipSpaces();
        if (i >= text.size()) break;
        std::string key, value;
        while (i < text.size() && text[i] != '=' && text[i] != ' ') key += text[i++];
        if (i < text.size() && text[i] == '=') {
            ++i;
            // Quoted values run to the closing quote, which lets file names contain spaces; bare
            // ones end at the next space.
            if (i < text.size() && text[i] == '"') {
                ++i;
                while (i < text.size() && text[i] != '"') value += text[i++];
                // Steps over the closing quote. If it is missing, the index ends one past the
                // length, which the "less than size" and "at least size" tests both cope with.
                ++i;
            } else {
                while (i < text.size() && text[i] != ' ') value += text[i++];
            }
        }
        line.values[key] = value;
    }
    return line;
}

std::vector<fs::path> filesIn(const std::string& folder, const std::string& extension) {
    std::vector<fs::path> found;
    // With the error code, a missing folder gives an empty list instead of an exception; the
    // minimum counts in the tests then turn that into a failure.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::path(testing_support::assetDir()) / folder, error)) {
        if (entry.path().extension() == extension) found.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting keeps the order of failures the same on every
    // machine.
    std::sort(found.begin(), found.end());
    return found;
}

// A general font's name ends in its line height, maybe followed by a style word:
// "fntXX_border_34" -> 34, "fntHobo_28_yellow" -> 28; a game's own font ("game_4_word") has none.
int nameSize(const fs::path& fnt) {
    static const std::regex sized("^(fnt|font).*_([0-9]+)(_[A-Za-z]+)?$");
    std::smatch match;
    const std::string stem = fnt.stem().string();
    return std::regex_match(stem, match, sized) ? std::stoi(match[2]) : -1;
}

// Also guards the next test, whose loop would pass without checking anything if no fonts were
// found.
TEST(FontFiles, PackHoldsBitmapFonts) { EXPECT_GE(filesIn("fonts", ".fnt").size(), 20u); }

TEST(FontFiles, EveryFontParsesLoadsItsPagesAndCoversAscii) {
    for (const fs::path& fnt : filesIn("fonts", ".fnt")) {
        SCOPED_TRACE(fnt.filename().string());
        std::ifstream in(fnt);
        std::string text;
        std::map<std::string, int> tagCounts;
        FntLine common;
        std::vector<FntLine> pages, chars;
        int declaredChars = -1;
        while (std::getline(in, text)) {
            FntLine line = parseLine(text);
            tagCounts[line.tag]++;
            if (line.tag == "common") common = line;
            if (line.tag == "page") pages.push_back(line);
            if (line.tag == "char") chars.push_back(line);
            if (line.tag == "chars") declaredChars = line.number("count");
        }
        ASSERT_EQ(tagCounts["info"], 1);
        ASSERT_EQ(tagCounts["common"], 1);
        ASSERT_FALSE(pages.empty());
        EXPECT_EQ(common.number("pages"), static_cast<int>(pages.size()));
        EXPECT_EQ(declaredChars, static_cast<int>(chars.size()));

        const int lineHeight = common.number("lineHeight");
        const int size = nameSize(fnt);
        if (size > 0) {
            // The tolerance uses integer division: for size 34 it is 34 / 5 + 1 = 7, so line
            // heights from 27 to 41 pass.
            EXPECT_NEAR(lineHeight, size, size / 5 + 1);
        }
        EXPECT_GT(common.number("base"), 0);
        EXPECT_LE(common.number("base"), lineHeight);

        std::map<int, std::pair<int, int>> pageSizes;
        for (const FntLine& page : pages) {
            const fs::path image = fnt.parent_path() / page.values.at("file");
            SDL_Surface* surface = IMG_Load(image.string().c_str());
            // An ASSERT, because the surface is read and freed below. It leaves the whole test, so
            // later fonts go unchecked in that run.
            ASSERT_NE(surface, nullptr) << image << ": " << IMG_GetError();
            EXPECT_EQ(surface->w, common.number("scaleW"));
            EXPECT_EQ(surface->h, common.number("scaleH"));
            pageSizes[page.number("id")] = {surface->w, surface->h};
            SDL_FreeSurface(surface);
        }

        std::set<int> codes;
        for (const FntLine& glyph : chars) {
            const int code = glyph.number("id");
            codes.insert(code);
            // Must come before the lookup below, as operator[] would quietly add an unknown page
            // with size 0 by 0.
            ASSERT_TRUE(pageSizes.count(glyph.number("page"))) << "char " << code;
            const auto [pageWidth, pageHeight] = pageSizes[glyph.number("page")];
            EXPECT_LE(glyph.number("x") + glyph.number("width"), pageWidth) << "char " << code;
            EXPECT_LE(glyph.number("y") + glyph.number("height"), pageHeight) << "char " << code;
            EXPECT_GT(glyph.number("xadvance"), 0) << "char " << code;
        }
        // These are the 95 codes from space to tilde; further characters are allowed.
        for (int code = 32; code <= 126; ++code) EXPECT_TRUE(codes.count(code)) << "char " << code;
    }
}

TEST(FontFiles, SystemFontFilesAreTrueType) {
    const std::vector<fs::path> faces = filesIn("fonts", ".ttf");
    ASSERT_GE(faces.size(), 2u);
    for (const fs::path& face : faces) {
        std::ifstream in(face, std::ios::binary);
        char magic[4] = {};
        in.read(magic, 4);
        // The explicit length of 4 is needed on both sides, because the first byte is zero and
        // would otherwise end the string at once.
        EXPECT_EQ(std::string(magic, 4), std::string("\0\1\0\0", 4)) << face;
    }
}

}  // namespace
