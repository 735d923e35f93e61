// Achievement texts, coin rewards, requirements and badge pictures.

#include "game/record/catalog/AchievementTable.h"
#include "game/record/qwertyCatalog.h"

#include <array>

// The tables keep the layout of the rows they hold.
// clang-format off

namespace catalog {
namespace {

// Resolves an achievement id into its text, reward, requirement or badge file through one
// compile-time table. findAchievementBlock picks the block, the block turns the id into a tier
// counted from 1, and tier - 1 indexes the parallel arrays. These arrays must stay in tier order;
// the static_assert after the table compares their lengths but cannot see a swapped entry. Each
// lookup answers an unknown id with its own fallback value.
constexpr int kCareRewards[] = {50, 100, 150, 200, 250, 300, 350};
// The same seven steps stand in the ladder of qwerty::dataAchievement, which does the marking, and
// again in the care texts. Nothing ties the three together, so a changed step has to be changed in
// each.
constexpr int kCareRequirements[] = {2, 10, 50, 100, 500, 1000, 5000};
// Shared by all twelve game blocks, and its size decides where each of them ends: a seventh entry
// would move every lastId() by one and fail the static_assert.
constexpr int kGameRewards[] = {50, 100, 150, 200, 300, 400};

// Indexed by tier - 1: id 16631 is tier 16631 - 16629 + 1 = 3 and reads index 2, "Drink any milk
// 50 times".
constexpr const char* kDrink[] = {"Drink any milk 2 time", "Drink any milk 10 times", "Drink any milk 50 times", "Drink any milk 100 times", "Drink any milk 500 times", "Drink any milk 1000 times", "Drink any milk 5000 times"};
constexpr const char* kHeal[] = {"Fully recovered 2 time", "Fully recovered 10 times", "Fully recovered 50 times", "Fully recovered 100 times", "Fully recovered 500 times", "Fully recovered 1000 times", "Fully recovered 5000 times"};
constexpr const char* kClean[] = {"Clean up 2 time", "Clean up 10 times", "Clean up 50 times", "Clean up 100 times", "Clean up 500 times", "Clean up 1000 times", "Clean up 5000 times"};
constexpr const char* kEnergy[] = {"Fully energized 2 time", "Fully energized 10 time", "Fully energized 50 time", "Fully energized 100 time", "Fully energized 500 time", "Fully energized 1000 time", "Fully energized 5000 time"};
constexpr const char* kOutwear[] = {"Have 2 of any outwear", "Have 10 of any outwear", "Have 50 of any outwear", "Have 100 of any outwear", "Have 500 of any outwear", "Have 1000 of any outwear", "Have 5000 of any outwear"};

// The game blocks have no requirements array, so a threshold changed in these texts changes
// nothing that getAchieveReq returns.
constexpr const char* kGame1[] = {"Score 1024 in Rodizu Zizavo", "Score 2048 in Rodizu Zizavo", "Score 4096 in Rodizu Zizavo", "Score 8192 in Rodizu Zizavo", "Score 12288 in Rodizu Zizavo", "Score 24576 in Rodizu Zizavo"};
constexpr const char* kGame2[] = {"Score 7 in Rizov Ezedo", "Score 10 in Rizov Ezedo", "Score 13 in Rizov Ezedo", "Score 18 in Rizov Ezedo", "Score 22 in Rizov Ezedo", "Score 30 in Rizov Ezedo"};
constexpr const char* kGame3[] = {"Score 200 in Vavadu Zedo", "Score 400 in Vavadu Zedo", "Score 600 in Vavadu Zedo", "Score 1000 in Vavadu Zedo", "Score 2000 in Vavadu Zedo", "Score 4000 in Vavadu Zedo"};
constexpr const char* kGame4[] = {"Score 2000 in Let's Count", "Score 3000 in Let's Count", "Score 4000 in Let's Count", "Score 5500 in Let's Count", "Score 7000 in Let's Count", "Score 10000 in Let's Count"};
// Fewer moves are better here, so the numbers fall from tier to tier while those of the other
// games rise.
constexpr const char* kGame5[] = {"Finish Slide Puzzle <100 Moves", "Finish Slide Puzzle <70 Moves", "Finish Slide Puzzle <50 Moves", "Finish Slide Puzzle <35 Moves", "Finish Slide Puzzle <20 Moves", "Finish Slide Puzzle <11 Moves"};
constexpr const char* kGame6[] = {"Score 400 in Circle Game", "Score 800 in Circle Game", "Score 1200 in Circle Game", "Score 1800 in Circle Game", "Score 2300 in Circle Game", "Score 3000 in Circle Game"};
constexpr const char* kGame7[] = {"Reach 10000 Km in Great Race", "Reach 15000 Km in Great Race", "Reach 20000 Km in Great Race", "Reach 25000 Km in Great Race", "Reach 35000 Km in Great Race", "Reach 50000 Km in Great Race"};
constexpr const char* kGame8[] = {"Score 15 round in Voravi Vadoruzu", "Score 18 round in Voravi Vadoruzu", "Score 21 round in Voravi Vadoruzu", "Score 25 round in Voravi Vadoruzu", "Score 30 round in Voravi Vadoruzu", "Score 40 round in Voravi Vadoruzu"};
constexpr const char* kGame9[] = {"Score 50 in Ze Da Zudizad!!", "Score 60 in Ze Da Zudizad!!", "Score 70 in Ze Da Zudizad!!", "Score 80 in Ze Da Zudizad!!", "Score 95 in Ze Da Zudizad!!", "Score 115 in Ze Da Zudizad!!"};
constexpr const char* kGame10[] = {"Reach 1200 m in Vuviriv Orur", "Reach 1350 m in Vuviriv Orur", "Reach 1500 m in Vuviriv Orur", "Reach 1700 m in Vuviriv Orur", "Reach 2100 m in Vuviriv Orur", "Reach 2500 m in Vuviriv Orur"};
constexpr const char* kGame11[] = {"Score 70 in Zezu VAR", "Score 80 in Zezu VAR", "Score 90 in Zezu VAR", "Score 100 in Zezu VAR", "Score 120 in Zezu VAR", "Score 150 in Zezu VAR"};
constexpr const char* kGame12[] = {"Score 2000 in Vovi Zaz Irodoz", "Score 2400 in Vovi Zaz Irodoz", "Score 2800 in Vovi Zaz Irodoz", "Score 3350 in Vovi Zaz Irodoz", "Score 4000 in Vovi Zaz Irodoz", "Score 5000 in Vovi Zaz Irodoz"};

// The game groups number the blocks in id order, not in the order of the mini-games.
constexpr AchievementBlock kBlocks[] = {
    {16629, "drink",   kCareRewards, kCareRequirements, kDrink},
    {16636, "heal",    kCareRewards, kCareRequirements, kHeal},
    {16643, "clean",   kCareRewards, kCareRequirements, kClean},
    {16650, "energy",  kCareRewards, kCareRequirements, kEnergy},
    {16657, "outwear", kCareRewards, kCareRequirements, kOutwear},
    {16664, "game1",   kGameRewards, {}, kGame1},
    {16670, "game2",   kGameRewards, {}, kGame2},
    {16676, "game3",   kGameRewards, {}, kGame3},
    {16682, "game4",   kGameRewards, {}, kGame4},
    {16688, "game5",   kGameRewards, {}, kGame5},
    {16694, "game6",   kGameRewards, {}, kGame6},
    {16700, "game7",   kGameRewards, {}, kGame7},
    {16706, "game8",   kGameRewards, {}, kGame8},
    {16712, "game9",   kGameRewards, {}, kGame9},
    {16718, "game10",  kGameRewards, {}, kGame10},
    {16724, "game11",  kGameRewards, {}, kGame11},
    {16730, "game12",  kGameRewards, {}, kGame12},
};

// Runs at compile time only. Each block's last id comes from its reward count: 16629 with seven
// rewards ends at 16635, so the next block has to start at 16636.
constexpr bool blocksFollowEachOther() {
    for (std::size_t i = 0; i < std::size(kBlocks); ++i) {
        const AchievementBlock& b = kBlocks[i];
        // getAchieveInfo and getAchieveReward index these spans without a bounds check, relying on
        // both having one entry for every tier that holds() accepts.
        if (b.texts.size() != b.rewards.size()) return false;
        // An empty span is allowed and means that no requirement is listed; a partly filled one
        // would be read past its end.
        if (!b.requirements.empty() && b.requirements.size() != b.rewards.size()) return false;
        // The first block has no predecessor to compare with. For the others both a gap and an
        // overlap break the equality.
        if (i > 0 && b.firstId != kBlocks[i - 1].lastId() + 1) return false;
    }
    // Pins both ends of the id range: the last block starts at 16730 and has six tiers, 16730 + 6
    // - 1 = 16735.
    return kBlocks[0].firstId == 16629 && kBlocks[std::size(kBlocks) - 1].lastId() == 16735;
}
static_assert(blocksFollowEachOther(), "the blocks cover 16629..16735 without gaps, one text and reward a tier");

// Tiers reach 7 at most, so this digit cannot collide with the badge of a real tier. An eighth
// tier in any block would need another digit here.
constexpr int kLockedBadgeDigit = 8;

}  // namespace

// The span views the constexpr table, so it stays valid for the whole run and the caller owns
// nothing.
std::span<const AchievementBlock> achievementBlocks() { return kBlocks; }

// A linear scan over the blocks. They do not overlap, so the first hit is the only one, and the
// pointer leads into the static table: it must not be freed and does not expire.
const AchievementBlock* findAchievementBlock(int id) {
    for (const AchievementBlock& block : kBlocks) {
        if (block.holds(id)) return &block;
    }
    return nullptr;
}

// For id 16638 the block is "heal" and the tier 3: flag 2 gives achievement/achieve_heal_3.png,
// flag 0 or 1 gives achievement/achieve_heal_8.png.
std::string achievementBadgeFile(int id, int flag) {
    const AchievementBlock* block = findAchievementBlock(id);
    // An unknown id gets this picture whatever the flag says.
    if (!block) return "achievement/achieve_drink_1.png";
    // A flag of 1 means earned but not yet announced, and such an achievement still shows the
    // locked badge.
    const int digit = flag > 1 ? block->tier(id) : kLockedBadgeDigit;
    return std::string("achievement/achieve_") + block->badgeGroup + "_" + std::to_string(digit) + ".png";
}

}  // namespace catalog

std::string qwertyCatalog::getAchieveInfo(int id) {
    const catalog::AchievementBlock* block = catalog::findAchievementBlock(id);
    if (!block) return "getAchieveInfo";
    // Tiers count from 1 and the array from 0. The index is in range because the block was found
    // by holds().
    return block->texts[static_cast<std::size_t>(block->tier(id) - 1)];
}

int qwertyCatalog::getAchieveReward(int id) {
    const catalog::AchievementBlock* block = catalog::findAchievementBlock(id);
    // 55 stands in neither reward array, so it differs from every real reward.
    if (!block) return 55;
    return block->rewards[static_cast<std::size_t>(block->tier(id) - 1)];
}

// Example: 16660 lies in the block from 16657, tier 4, and yields 100.
int qwertyCatalog::getAchieveReq(int id) {
    const catalog::AchievementBlock* block = catalog::findAchievementBlock(id);
    // The emptiness test has to come before the indexing, since a game block is found like any
    // other but has nothing to index.
    if (!block || block->requirements.empty()) return 9999;
    return block->requirements[static_cast<std::size_t>(block->tier(id) - 1)];
}
// clang-format on
