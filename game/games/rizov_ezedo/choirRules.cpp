/*
 * Answers the choir game's questions from two constant tables and plain arithmetic, keeping no
 * state between calls. A point becomes a singer number, that number is judged against the
 * sequence, and the final score becomes achievement flags and experience.
 */
#include "game/games/rizov_ezedo/choirRules.h"

#include <cstddef>

namespace choirRules {

namespace {

struct region {
    int singerNumber;
    float left, right, bottom, top;
    const char* name;
};

// clang-format off
constexpr region kRegions[] = {
    // singer         x range     y range    log
    {petSinger,      23, 202,   380, 630,  "pomelin"},
    {pigSinger,     278, 457,   380, 630,  "babi"},
    {dogSinger,      25, 205,    61, 348,  "anjing"},
    {chickenSinger, 278, 452,    65, 323,  "ayam"},
};
// clang-format on

struct tier {
    int above;  // the score must be above this
    int flag;
};

constexpr tier kTiers[] = {{6, 16670}, {9, 16671}, {12, 16672}, {17, 16673}, {21, 16674}, {29, 16675}};

}  // namespace

int singerAt(engine::Vec2 p) {
    // The rectangles do not overlap, so the table's order cannot change the result; a point in a
    // gap, such as (240, 400), picks noSinger.
    for (const region& r : kRegions)
        if (p.x >= r.left && p.x <= r.right && p.y >= r.bottom && p.y <= r.top) return r.singerNumber;
    return noSinger;
}

const char* singerName(int singerNumber) {
    for (const region& r : kRegions)
        if (r.singerNumber == singerNumber) return r.name;
    return "";
}

engine::Vec2 notePlace(int singerNumber) {
    switch (singerNumber) {
    case petSinger: return {185, 642};
    case pigSinger: return {433, 620};
    case dogSinger: return {185, 306};
    case chickenSinger: return {426, 291};
    default: return {0, 0};
    }
}

tapVerdict judgeTap(const std::vector<int>& sequence, int inputIndex, int length, int singerNumber) {
    if (inputIndex < 1 || inputIndex > length || static_cast<std::size_t>(inputIndex) >= sequence.size())
        return tapVerdict::wrong;
    if (singerNumber != sequence[inputIndex]) return tapVerdict::wrong;
    // With {0, 2, 4} and length 2, a 2 at index 1 gives next and a 4 at index 2 gives
    // roundComplete.
    return inputIndex == length ? tapVerdict::roundComplete : tapVerdict::next;
}

std::string scoreText(int score) { return "Score : " + std::to_string(score); }

std::vector<int> reachedTiers(int score) {
    std::vector<int> flags;
    // A score must exceed the bound: 9 reaches only 16670, 10 reaches 16671 as well.
    for (const tier& t : kTiers)
        if (score > t.above) flags.push_back(t.flag);
    return flags;
}

// The float division keeps the fraction until the cast drops it: 10 gives 3.33, so 3.
int expForScore(int score) { return static_cast<int>(score / 18.0f * 6.0f); }

}  // namespace choirRules
