// The mini-games' pictures exist, have the pixel sizes the games cut, fit or build bodies from,
// and the backgrounds named .jpg really are JPEG files.

#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

std::vector<unsigned char> readHead(const std::string& path, size_t count) {
    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> bytes(count);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<size_t>(file.gcount()));
    return bytes;
}

int bigEndian(const std::vector<unsigned char>& b, size_t at, int length) {
    int value = 0;
    for (int i = 0; i < length; ++i) value = value * 256 + b[at + static_cast<size_t>(i)];
    return value;
}

// PNG: the IHDR chunk follows the 8-byte signature. JPEG: the first start-of-frame segment.
Size imageSize(const std::string& path) {
    auto b = readHead(path, 65536);
    if (b.size() >= 24 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G')
        return {bigEndian(b, 16, 4), bigEndian(b, 20, 4)};
    if (b.size() >= 4 && b[0] == 0xFF && b[1] == 0xD8) {
        size_t at = 2;
        while (at + 9 < b.size() && b[at] == 0xFF) {
            int marker = b[at + 1];
            int length = bigEndian(b, at + 2, 2);
            if (marker >= 0xC0 && marker <= 0xC3) return {bigEndian(b, at + 7, 2), bigEndian(b, at + 5, 2)};
            at += 2 + static_cast<size_t>(length);
        }
    }
    return {};
}

std::string asset(const std::string& name) { return testing_support::assetDir() + "/game_asset/" + name; }

bool isJpeg(const std::string& path) {
    auto b = readHead(path, 3);
    return b.size() == 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

}  // namespace

TEST(GameAssets, PicturesHaveTheSizesTheGamesDependOn) {
    const struct {
        const char* name;
        Size size;
    } cases[] = {
        {"5_image_1.png", {450, 450}},  // cut into 150 x 150 pieces
        {"5_image_2.png", {450, 450}},      {"5_image_3.png", {450, 450}},
        {"10_panci.png", {64, 67}},          // the pot's physics box
        {"11_waggon.png", {146, 64}},        // the wagon's physics box
        {"6_circleStroke.png", {190, 190}},  // the disc child sits at its centre (95, 95)
        {"1_tileBig.png", {464, 464}},       // spans the 4 x 4 cells 116 apart
        {"3_bg.jpg", {480, 800}},           {"7_bg.jpg", {480, 800}},
        {"10_bgGame.jpg", {480, 800}},      {"12_bggame.jpg", {480, 800}},
        {"6_bggame.jpg", {800, 480}},  // sideways games turn their pictures by 90 degrees
        {"8_bg.jpg", {800, 480}},           {"11_bgGame.jpg", {800, 480}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(imageSize(asset(c.name)), c.size) << c.name;
    }
}

TEST(GameAssets, BackgroundsNamedJpgAreJpegFiles) {
    for (const char* name :
         {"3_bg.jpg", "6_bggame.jpg", "7_bg.jpg", "8_bg.jpg", "10_bgGame.jpg", "11_bgGame.jpg", "12_bggame.jpg"}) {
        EXPECT_TRUE(isJpeg(asset(name))) << name;
    }
}

TEST(GameAssets, NumberedFamiliesAreComplete) {
    const struct {
        const char* pattern;
        int first;
        int last;
    } families[] = {
        {"3_fish_%d.png", 1, 12},  {"7_car_%d.png", 0, 14}, {"7_motor_%d.png", 1, 4},
        {"7_sampah_%d.png", 1, 5}, {"9_rock%d.png", 1, 4},  {"choir_not%d.png", 1, 7},
    };
    for (const auto& family : families) {
        for (int i = family.first; i <= family.last; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, family.pattern, i);
            EXPECT_GT(imageSize(asset(name)).width, 0) << name;
        }
    }
}

TEST(GameAssets, CardsAndPlatformsShareOneSize) {
    const Size card = imageSize(asset("3_backcard.png"));
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(imageSize(asset("3_fish_" + std::to_string(i) + ".png")), card);
    // Rest and pressed springs differ only in height: the pressed one is drawn 17 units higher
    // with the same bottom.
    for (int kind = 1; kind <= 3; ++kind) {
        const std::string k = std::to_string(kind);
        Size rest = imageSize(asset("10_spring" + k + "B.png"));
        Size pressed = imageSize(asset("10_spring" + k + "A.png"));
        EXPECT_EQ(rest.width, pressed.width) << kind;
        EXPECT_EQ(pressed.height - rest.height, 34) << kind;
    }
}
