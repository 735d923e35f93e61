/*
 * Turns the height and a few random draws into a row of platforms, and works out trap faces, row
 * lines and the rewards of a run. drawRow picks a layout first, then fills five kinds, shuffles
 * the leading ones and lets rowLayout pair them with the x positions in kLayouts. The layout has
 * to come first because it decides how many kinds are shuffled. Nothing is remembered between
 * calls.
 */
#include "game/games/vuviriv_orur/VuvirivRules.h"

#include "game/services/Kavro.h"

namespace vuvirivRules {

namespace {

/// One layout: the x of each platform and which entry of the kinds it takes.
struct LayoutSpot {
    float x;
    int entry;
};
struct Layout {
    int count;
    LayoutSpot spots[3];
};

//                                   x: entry      x: entry      x: entry
constexpr Layout kLayouts[kLayoutCount] = {
    /*  0 */ {2, {{40, 0}, {260, 1}}},
    /*  1 */ {2, {{150, 0}, {403, 1}}},
    /*  2 */ {2, {{48, 0}, {432, 1}}},
    /*  3 */ {2, {{240, 0}, {336, 1}}},
    /*  4 */ {2, {{144, 0}, {336, 1}}},
    /*  5 */ {2, {{48, 0}, {240, 1}}},
    /*  6 */ {2, {{240, 0}, {432, 1}}},
    /*  7 */ {2, {{68, 1}, {260, 0}}},
    /*  8 */ {2, {{169, 0}, {441, 1}}},
    /*  9 */ {2, {{94, 0}, {373, 1}}},
    /* 10 */ {3, {{37, 0}, {122, 1}, {203, 2}}},
};

constexpr int kTrapAtEveryFifthMetre = 5;
constexpr int kSuperChance = 3;  // randomKavro(0, 100) <= 3

struct Tier {
    int above;
    int flag;
};
constexpr Tier kTiers[] = {
    {1199, 16718}, {1349, 16719}, {1499, 16720}, {1699, 16721}, {2099, 16722}, {2499, 16723},
};

}  // namespace

void drawRowKinds(int score, int kinds[5]) {
    for (int i = 0; i < 5; ++i) kinds[i] = normalSpring;
    // At 100 m the limit is 20, so 21 of the 101 possible draws give a trap; from 500 m on every
    // draw does.
    for (int i = 1; i < 5; ++i)
        if (Kavro::randomKavro(0, 100) <= score / kTrapAtEveryFifthMetre) kinds[i] = rotatingTrap;
    if (Kavro::randomKavro(0, 100) <= kSuperChance) kinds[0] = superSpring;
}

int shuffledKinds(int layout) { return layout == kLayoutCount - 1 ? 3 : 2; }

std::vector<RowPlatform> rowLayout(int layout, const int kinds[5]) {
    std::vector<RowPlatform> row;
    if (layout < 0 || layout >= kLayoutCount) return row;
    const Layout& l = kLayouts[layout];
    for (int i = 0; i < l.count; ++i) row.push_back({l.spots[i].x, kinds[l.spots[i].entry]});
    return row;
}

std::vector<RowPlatform> drawRow(int score) {
    const int layout = Kavro::randomKavro(0, kLayoutCount - 1);
    int kinds[5];
    drawRowKinds(score, kinds);
    // The shuffle covers just the entries the layout places, so entry 0, which is never a trap,
    // always ends up somewhere in the row.
    Kavro::shuffleArray(kinds, shuffledKinds(layout));
    return rowLayout(layout, kinds);
}

TrapFace trapFace(int angle) {
    if (angle == 0 || angle == 360) return TrapFace::hurts;
    if (angle == 180) return TrapFace::bounces;
    return TrapFace::letsThrough;
}

float rowLineOf(float platformY, int tag) {
    float line = platformY - kRowOffset;
    if (tag % kPressedTagOffset == rotatingTrap) line += kTrapDrop;
    if (tag >= kKindTagBase + kPressedTagOffset) line -= kPressedLift;
    return line;
}

std::vector<int> reachedTiers(int score) {
    std::vector<int> flags;
    for (const Tier& t : kTiers)
        if (score > t.above) flags.push_back(t.flag);
    return flags;
}

// The cast drops the fraction: 1700 m earns 6, 1690 m earns 5.
int experienceFor(int score) { return static_cast<int>(static_cast<float>(score) / 1700.0f * 6.0f); }

}  // namespace vuvirivRules
