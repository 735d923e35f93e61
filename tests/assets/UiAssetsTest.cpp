// The interface pictures: the sizes the room's code cuts and lays them out by, pressed buttons the
// size of their normal picture, overlays the size of what they lie on, complete tile families.

#include "PngSize.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using namespace asset_test;

void expectSameSize(const std::string& path, const std::string& like) {
    Size want = pngSize(like);
    ASSERT_GT(want.width, 0) << like;
    expectSize(path, want.width, want.height);
}

TEST(UiAssets, CoversMatchTheRectanglesTheTopBarCutsFromThem) {
    // The room cuts (0, 0, 45, 43 - 43 v / 100) from a bar cover and (0, 0, 59, 56 - ...) from the
    // level cover; each cover lies exactly over its bar or badge.
    expectSize("ui/barUpper.png", 45, 43);
    expectSize("ui/iconLevel2.png", 59, 56);
    for (const char* bar : {"ui/barFood.png", "ui/barEnergy.png", "ui/barHealth.png", "ui/barFun.png"})
        expectSameSize(bar, "ui/barUpper.png");
    expectSameSize("ui/iconLevel.png", "ui/iconLevel2.png");
}

TEST(UiAssets, FullScreenPicturesFillTheDesignSpace) {
    for (const char* path : {"ui/shade.png", "menu/preview/bg_Buy.png"}) expectSize(path, 480, 800);
    expectSize("ui/bgTop.png", 480, 75);     // y 725 .. 800 around its centre at 762.5
    expectSize("ui/bgBottom.png", 480, 76);  // y 0 .. 76 around its centre at 38
}

TEST(UiAssets, PressedAndDisabledButtonsKeepTheirButtonsSize) {
    const char* const pairs[][2] = {
        {"ui/ok2.png", "ui/ok.png"},
        {"ui/ok3.png", "ui/ok.png"},
        {"ui/purchase-butt2.png", "ui/purchase-butt.png"},
        {"menu/buttContinue2.png", "menu/buttContinue.png"},
    };
    for (const auto& pair : pairs) expectSameSize(pair[0], pair[1]);
}

TEST(UiAssets, MarksAndTilesShareTheGridTileSize) {
    // Lock and owned marks lie centred over the tiles of a 150 x 155 grid.
    for (const char* path : {"menu/locked.png", "menu/owned.png", "menu/menuRemove.png", "menu/buttMore.png",
                             "menu/food/white_square.png"})
        expectSize(path, 140, 140);
}

TEST(UiAssets, OverlaysLieExactlyOverTheItemsTheGameTints) {
    // The room centres each overlay on its item: lamp (40.5, 52.5), soap (46, 34), shower (37, 61.5).
    expectSize("menu/items/lamp.png", 81, 105);
    expectSize("menu/items/soap.png", 92, 68);
    expectSize("menu/items/shower.png", 74, 123);
    for (const char* item : {"lamp", "soap", "shower"})
        expectSameSize(std::string("menu/items/") + item + "_ext.png", std::string("menu/items/") + item + ".png");
}

TEST(UiAssets, EveryStylePageHasItsTile) {
    struct Family {
        const char* prefix;
        int last;
    };
    // Numbered from 1 across every style page of the closet.
    const Family families[] = {
        {"menu/category/catHair_", 40},    {"menu/category/catHat_", 30},
        {"menu/category/catGlasses_", 30}, {"menu/category/catTop_", 10},
        {"menu/category/catFashion_", 50}, {"menu/category/catShoes_", 10},
        {"menu/color/color_", 49},         {"menu/wall/wall_", 8},
        {"menu/floor/floor_", 6},          {"menu/potion/menuPotion_", 10},
    };
    for (const Family& family : families)
        for (int n = 1; n <= family.last; ++n) {
            std::string path = family.prefix + std::to_string(n) + ".png";
            if (path.rfind("menu/potion/", 0) == 0) {
                EXPECT_GT(pngSize(path).width, 0) << path;
            } else {
                expectSize(path, 140, 140);
            }
        }
}

}  // namespace
