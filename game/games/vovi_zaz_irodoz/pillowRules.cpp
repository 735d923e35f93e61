/*
 * Works out verdicts, texts, shadows and rewards for the pillow game from the arguments alone and
 * keeps no state, so a result depends on nothing but the call.
 */
#include "game/games/vovi_zaz_irodoz/pillowRules.h"

#include <cstdio>

namespace pillowRules {

namespace {

struct tier {
    int above;  // the score must be above this
    int flag;
};

// clang-format off
constexpr tier kTiers[] = {
    {1999, 16730},
    {2399, 16731},
    {2799, 16732},
    {3349, 16733},
    {3999, 16734},
    {4999, 16735},
};
// clang-format on

}  // namespace

pressVerdict judgePress(pressedButton button, int firstTag) {
    const bool pet = isPet(firstTag);
    if (button == pressedButton::pillow) {
        if (pet) return {false, 0, "Wrong, you need to move the pomelin."};
        return {true, kPillowPoints, nullptr};
    }
    if (!pet) return {false, 0, "Wrong, you need to move the pillow."};
    return {true, kPetPoints, nullptr};
}

std::string countdownText(int secondsLeft) {
    if (secondsLeft < 0) secondsLeft = 0;
    char text[32];
    // 9 gives 00 : 09. The minutes are fixed text, so 60 would read 00 : 60.
    std::snprintf(text, sizeof text, secondsLeft > 9 ? "00 : %d" : "00 : 0%d", secondsLeft);
    return text;
}

const char* shadowImage(int bottomTag) {
    return bottomTag == kPetTag ? "game_asset/12_babyShadow.png" : "game_asset/12_pillowShadow.png";
}

float shadowY(int bottomTag) { return bottomTag == kPetTag ? 120.0f : 133.0f; }

// The bounds are exclusive: 2399 earns one flag, 2400 earns two.
std::vector<int> reachedTiers(int score) {
    std::vector<int> flags;
    for (const tier& t : kTiers)
        if (score > t.above) flags.push_back(t.flag);
    return flags;
}

// 1675 gives 3; 3349 comes to just under 6 and is cut to 5.
int expForScore(int score) { return static_cast<int>(score / 3350.0f * 6.0f); }

}  // namespace pillowRules
