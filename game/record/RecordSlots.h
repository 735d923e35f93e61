#pragma once
// The named entries of the game record (qwerty::record), in index order, under the names the
// record's slot map gives them. Every reader and writer of a named entry uses these, so a slot is
// declared once. Item ids need no name: an item id is itself the index of its owned count.
//
// The per-room surfaces are blocks of five, one entry per room value 43..47: the entry of room R
// is `first + (R - 43)`, which forRoom() computes.

namespace recordSlot {

constexpr int playerLevel = 0;
constexpr int playerExp = 1;
constexpr int coins = 3;
constexpr int currentRoom = 4;
constexpr int lastSeenMinute = 5;
constexpr int needFood = 6;
constexpr int needEnergy = 7;
constexpr int needHealth = 8;
constexpr int needFun = 9;
constexpr int sleepState = 13;
constexpr int healthGraceMinutes = 15;
constexpr int dirtClock = 16;
constexpr int drinkPace = 21;
constexpr int selectedMilk = 28;
constexpr int soapColour = 29;
constexpr int selectedPotion = 30;
constexpr int lampColour = 31;
constexpr int showerColour = 32;

// Room surfaces, blocks of five (rooms 43..47).
constexpr int wallColour = 43;
constexpr int wallPattern = 53;
constexpr int floorColour = 63;
constexpr int floorPattern = 73;

// What is worn.
constexpr int wornHair = 83;
constexpr int wornClothes = 84;
constexpr int wornPants = 85;
constexpr int wornShoes = 86;
constexpr int wornHat = 88;
constexpr int wornGlasses = 89;
constexpr int wornTops = 90;
constexpr int wornShirt = 91;
constexpr int wornEyes = 92;

constexpr int freePhoto = 16376;
constexpr int tutorialStep = 16377;

// The care counters, each with seven achievement flags from its first flag on.
constexpr int milkCount = 16623;
constexpr int fullHealthCount = 16624;
constexpr int bathCount = 16625;
constexpr int fullEnergyCount = 16626;
constexpr int purchaseCount = 16627;
constexpr int milkFirstFlag = 16629;
constexpr int fullHealthFirstFlag = 16636;
constexpr int bathFirstFlag = 16643;
constexpr int fullEnergyFirstFlag = 16650;
constexpr int purchaseFirstFlag = 16657;

// Achievement flags: 0 not earned, 1 earned and not yet announced, 2 announced.
constexpr int achievementFlag = 16629;
constexpr int lastAchievementFlag = 16735;
/// The mini-games' six tiers each, games 1, 12, 2, 3, ..., 11 in index order.
constexpr int gameAchievement = 16664;
/// The last entry an announcement scan looks at.
constexpr int lastPopupScan = 16963;

/// Best score of mini-game 1..12; the index is the game's id.
constexpr int bestScore = 16965;
/// The best-score entry of mini-game `game` (1..12).
constexpr int bestScoreOf(int game) { return bestScore + game - 1; }

// Entries every load sets to 0.
constexpr int transientSlot = 17015;
constexpr int lastTransientSlot = 17026;
constexpr int previewItem = 17016;
constexpr int coinPack = 17017;
constexpr int shopTile = 17021;
constexpr int currentGame = 17022;
constexpr int photoItem = 17024;
constexpr int backFromGame = 17025;

/// The entry of room `room` (43..47) in a per-room block that starts at `first`.
constexpr int forRoom(int first, int room) { return first + (room - 43); }

}  // namespace recordSlot
