#pragma once
// The achievement blocks: five care ladders of seven tiers, then twelve mini-game blocks of six.
// Tier t (from 1) of a block is the achievement id firstId + t - 1.

#include <span>
#include <string>

// The tables keep the layout of the rows they hold.
// clang-format off

namespace catalog {

struct AchievementBlock {
    int firstId;
    const char* badgeGroup;            // the badge files are achieve_<group>_<digit>.png
    std::span<const int> rewards;      // coins per tier; its size is the number of tiers
    std::span<const int> requirements; // empty where only the texts name the thresholds
    std::span<const char* const> texts;

    constexpr int lastId() const { return firstId + static_cast<int>(rewards.size()) - 1; }
    constexpr bool holds(int id) const { return id >= firstId && id <= lastId(); }
    constexpr int tier(int id) const { return id - firstId + 1; }
};

/// Every block in id order.
std::span<const AchievementBlock> achievementBlocks();
/// The block holding id, or null.
const AchievementBlock* findAchievementBlock(int id);
/// The badge picture of id whose flag holds flag: the tier once announced (flag > 1), else locked.
std::string achievementBadgeFile(int id, int flag);

}  // namespace catalog
// clang-format on
