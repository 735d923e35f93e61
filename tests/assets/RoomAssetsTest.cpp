// The room's pictures: the sizes the room lays them out by, complete families, and surfaces the
// game tints drawn without colour of their own.

#include "PngSize.h"
#include "support/TestPaths.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace asset_test;

TEST(RoomAssets, SurfacesFillTheRoomAroundTheFloorLine) {
    // The wall is centred at y 518.5 and must reach from the floor's top edge to the screen top;
    // the floor is centred at y 119.5 and reaches down to the screen bottom.
    Size wall = pngSize("bg/bg_wall.png"), floor = pngSize("bg/bg_floor.png");
    EXPECT_EQ(wall.width, 480);
    EXPECT_EQ(floor.width, 480);
    EXPECT_GE(518.5 + wall.height / 2.0, 800);
    EXPECT_LE(518.5 - wall.height / 2.0, 119.5 + floor.height / 2.0);
    EXPECT_LE(119.5 - floor.height / 2.0, 0);
    for (int i = 1; i <= 8; ++i) expectSize("wall/wall_pattern" + std::to_string(i) + ".png", wall.width, wall.height);
    for (int i = 1; i <= 6; ++i)
        expectSize("floor/floor_pattern" + std::to_string(i) + ".png", floor.width, floor.height);
}

TEST(RoomAssets, FramedPictureHasTheFrameProportion) {
    // The default framed picture is shown at its own size inside the 113 x 134 window.
    expectSize("misc/photoinside.png", 113, 134);
    Size frame = pngSize("misc/photoframe.png");
    EXPECT_GT(frame.width, 113);
    EXPECT_GT(frame.height, 134);
}

TEST(RoomAssets, WallPiecesAndCareEffectsExist) {
    for (const char* path :
         {"misc/clock.png", "misc/clock_long.png", "misc/clock_short.png", "misc/clock_center.png",
          "misc/notepadSmall.png", "misc/notepadBig.png", "misc/foam1.png", "misc/foam2.png", "misc/bubble.png",
          "misc/water.png", "misc/sparkle1.png", "misc/sparkle2.png", "misc/dirt.png", "misc/freeIcon.png"})
        EXPECT_GT(pngSize(path).width, 0) << path;
    for (const char* flavour :
         {"Cream", "Vanilla", "Chocolate", "Strawberry", "Melon", "Orange", "Vegetable", "Deluxe"})
        EXPECT_GT(pngSize(std::string("milk/milk") + flavour + ".png").width, 0) << flavour;
    // The sparkles are turned by quarter turns around their centre, so they are square.
    Size sparkle = pngSize("misc/sparkle1.png");
    EXPECT_EQ(sparkle.width, sparkle.height);
}

TEST(RoomAssets, EveryBadgeOfEveryGroupAndTierHasOneSize) {
    // Tiers 1..7 of the care ladders, 1..6 of the games, and 8, the locked badge, for all groups.
    Size first = pngSize("achievement/achieve_drink_1.png");
    ASSERT_GT(first.width, 0);
    std::vector<std::string> groups = {"drink", "heal", "clean", "energy", "outwear"};
    for (int g = 1; g <= 12; ++g) groups.push_back("game" + std::to_string(g));
    for (const std::string& group : groups)
        for (int tier = 1; tier <= 8; ++tier)
            expectSize("achievement/achieve_" + group + "_" + std::to_string(tier) + ".png", first.width, first.height);
}

TEST(RoomAssets, PageTilesFitTheirGrids) {
    // Games page grid 150.5 x 146.5; achievement categories 145 x 162; game achievements 145 x 147.
    auto fits = [](const std::string& path, int spacingX, int spacingY) {
        Size size = pngSize(path);
        EXPECT_GT(size.width, 0) << path;
        EXPECT_LE(size.width, spacingX) << path;
        EXPECT_LE(size.height, spacingY) << path;
    };
    for (int n = 1; n <= 12; ++n) {
        fits("game_icon/game_" + std::to_string(n) + ".png", 150, 146);
        fits("achievement/category_achieve_game_" + std::to_string(n) + ".png", 145, 147);
    }
    for (const char* group : {"drink", "clean", "heal", "energy", "outwear", "game"})
        fits(std::string("achievement/category_achieve_") + group + ".png", 145, 162);
}

TEST(RoomAssets, ScreensFillTheScreenUprightOrTurned) {
    for (const char* path : {"bg/bg_white.png", "bg/bggame.png", "bg/bgInstruction.png", "bg/bgEndgame.png",
                             "bg/bgNotEnough.png", "bg/achieve_popup.png", "bg/levelup_popup.png"})
        expectSize(path, 480, 800);
    // Sideways games turn these a quarter onto the upright screen.
    for (const char* path : {"bg/bgInstruction2.png", "bg/bgEndgame2.png", "bg/achieve_popup_landscape.png"})
        expectSize(path, 800, 480);
    EXPECT_EQ(pngSize("bg/bg_ads.png").width, 480);
}

// Largest difference between the colour channels of any visible pixel.
int largestChannelSpread(const std::string& relative) {
    SDL_Surface* loaded = IMG_Load((testing_support::assetDir() + "/" + relative).c_str());
    if (!loaded) return 255;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    int spread = 0;
    auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* p = pixels + y * rgba->pitch + x * 4;
            if (p[3] < 32) continue;
            spread = std::max(spread, std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}));
        }
    SDL_FreeSurface(rgba);
    return spread;
}

TEST(RoomAssets, TintedPicturesAreWhiteAndGrey) {
    for (const char* path :
         {"bg/bg_white.png", "bg/bg_ads.png", "bg/bg_wall.png", "bg/bg_floor.png", "misc/bubble.png"})
        EXPECT_LE(largestChannelSpread(path), 6) << path;
}

}  // namespace
