// Every outfit id resolves to a style whose picture the asset pack has, and every badge the
// catalog names exists.

#include "game/record/catalog/AchievementTable.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

bool inPack(const std::string& file) { return std::filesystem::exists(testing_support::assetDir() + "/" + file); }

// The pattern must hold one %d for the style. A name longer than 127 characters would be cut short
// by snprintf.
std::string styled(const char* pattern, int style) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, style);
    return name;
}

// A run of ids with both ends included. The pictures in files are needed for each style the run
// produces, so a picture that just some styles have must not be listed here.
struct OutfitRange {
    const char* category;
    int first;
    int last;
    std::function<int(int)> style;   // style number of an id of the range
    std::vector<const char*> files;  // printf patterns of the style's pictures
};

// Hair divides from 0, so its last id gives (4770 - 770) / 40 = 100. Hats, shoes, glasses, shirts
// and tops add 1: the last hat gives (7972 - 5573) / 40 + 1 = 60.
TEST(CatalogAssets, EveryOutfitIdHasItsStylePicture) {
    const OutfitRange ranges[] = {
        {"eyes", 607, 647, [](int) { return 1; }, {"basic/eyes_%d_1.png"}},
        {"hair", 770, 4770, [](int id) { return (id - 770) / 40; }, {"hair/hair_%d.png"}},
        {"clothes", 648, 648, [](int) { return 0; }, {"body/body_%d.png", "hand/hand_%d.png"}},
        {"long sleeve",
         649,
         688,
         [](int) { return 1; },
         {"body/body_%d.png", "hand/hand_%d.png", "hand/hand_%d_ext.png"}},
        {"short sleeve", 689, 728, [](int) { return 2; }, {"hand/hand_%d.png", "hand/hand_%d_ext.png"}},
        {"no pants", 729, 729, [](int) { return 0; }, {"lowerBody/lowerBody_%d.png"}},
        {"pants", 730, 769, [](int) { return 1; }, {"lowerBody/lowerBody_%d.png"}},
        {"bare feet", 4771, 4771, [](int) { return 0; }, {"leg/leg_%d.png"}},
        {"shoes", 4772, 5571, [](int id) { return (id - 4772) / 40 + 1; }, {"leg/leg_%d.png"}},
        {"hats",
         5573,
         7972,
         [](int id) { return (id - 5573) / 40 + 1; },
         {"hat/hat_%d.png", "hair_mask/hair_mask_%d.png"}},
        {"glasses", 7974, 9973, [](int id) { return (id - 7974) / 40 + 1; }, {"glasses/glasses_%d.png"}},
        {"shirts", 9975, 13974, [](int id) { return (id - 9975) / 40 + 1; }, {"shirt/shirt_%d.png"}},
        {"tops", 13976, 16375, [](int id) { return (id - 13976) / 40 + 1; }, {"top/top_%d.png"}},
    };
    for (const OutfitRange& range : ranges) {
        // The set folds the ids of one style together, so the 2400 hat ids lead to 60 styles and a
        // file is looked up once per style.
        std::set<int> styles;
        for (int id = range.first; id <= range.last; ++id) styles.insert(range.style(id));
        for (int style : styles) {
            for (const char* pattern : range.files) {
                EXPECT_TRUE(inPack(styled(pattern, style))) << range.category << ": " << styled(pattern, style);
            }
        }
    }
}

// Flag 2 gives the badge of the id's own tier and flag 0 the locked one. lastId() belongs to the
// block, hence the <= in the loop.
TEST(CatalogAssets, EveryBadgeEarnedOrLockedExists) {
    for (const catalog::AchievementBlock& block : catalog::achievementBlocks()) {
        for (int id = block.firstId; id <= block.lastId(); ++id) {
            EXPECT_TRUE(inPack(catalog::achievementBadgeFile(id, 2))) << catalog::achievementBadgeFile(id, 2);
            EXPECT_TRUE(inPack(catalog::achievementBadgeFile(id, 0))) << catalog::achievementBadgeFile(id, 0);
        }
    }
    // -1 lies in no block, so this covers the fallback badge.
    EXPECT_TRUE(inPack(catalog::achievementBadgeFile(-1, 0)));
}

}  // namespace
