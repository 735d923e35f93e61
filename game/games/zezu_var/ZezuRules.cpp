#include "game/games/zezu_var/ZezuRules.h"

namespace zezuRules {

namespace {

constexpr const char* kPoop = "game_asset/11_poop.png";
constexpr const char* kPlane = "game_asset/11_plane.png";
constexpr const char* kStar = "game_asset/11_star.png";

//                                    image   x    spacing star   bobs
constexpr KindInfo kKinds[kKindCount] = {
    /* 0 poop        */ {kPoop, 417, 58, false, false},
    /* 1 plane, low  */ {kPlane, 206, 68, false, true},
    /* 2 plane, road */ {kPlane, 355, 68, false, true},
    /* 3 plane, high */ {kPlane, 103, 68, false, true},
    /* 4 star, road  */ {kStar, 417, 49, true, false},
    /* 5 star, low   */ {kStar, 206, 49, true, false},
    /* 6 star, high  */ {kStar, 103, 49, true, false},
};

constexpr int kNone = -1;

/// One group: what always comes, what comes when e <= 70, and what comes when f is at most the
/// group's own limit (tested whatever e was).
struct Group {
    Placement always[3];
    int alwaysCount;
    Placement onE[1];
    int onECount;
    int fLimit;  // kNone: no f placement
    Placement onF;
};

constexpr int kGroupCount = 13;
constexpr Group kGroups[kGroupCount] = {
    /*  0 */ {{{0, 0}, {0, 1}, {0, 2}}, 3, {{5, 0}}, 1, 60, {5, 1}},
    /*  1 */ {{{1, 0}}, 1, {{4, 0}}, 1, 60, {4, 1}},
    /*  2 */ {{{0, 0}}, 1, {{5, 0}}, 1, 60, {5, 1}},
    /*  3 */ {{{2, 0}}, 1, {{6, 0}}, 1, 60, {6, 1}},
    /*  4 */ {{{1, 0}, {1, 1}}, 2, {{4, 0}}, 1, 60, {4, 1}},
    /*  5 */ {{{0, 0}, {0, 1}}, 2, {{6, 0}}, 1, 60, {6, 1}},
    /*  6 */ {{{2, 0}, {2, 1}}, 2, {{6, 0}}, 1, 60, {6, 1}},
    /*  7 */ {{{3, 0}, {3, 1}, {3, 2}}, 3, {{4, 0}}, 1, 60, {4, 1}},
    /*  8 */ {{{3, 0}}, 1, {{4, 0}}, 1, 60, {4, 1}},
    /*  9 */ {{{3, 0}, {3, 1}}, 2, {{5, 0}}, 1, 70, {5, 1}},
    /* 10 */ {{{5, 0}, {5, 1}}, 2, {{5, 1}}, 1, kNone, {}},
    /* 11 */ {{{6, 0}}, 1, {}, 0, 70, {6, 1}},
    /* 12 */ {{{4, 0}, {4, 1}}, 2, {{4, 2}}, 1, 70, {4, 3}},
};

constexpr int kEDraw = 70;
constexpr int kStarsPerSpeedStep = 14;
constexpr float kBaseSpeed = 8;
constexpr int kGroupFrames = 150;

struct Tier {
    int above;
    int flag;
};
constexpr Tier kTiers[] = {{69, 16724}, {79, 16725}, {89, 16726}, {99, 16727}, {119, 16728}, {149, 16729}};

}  // namespace

const KindInfo& kindInfo(int kind) { return kKinds[kind >= 0 && kind < kKindCount ? kind : 0]; }

std::vector<Placement> groupFor(int g, int e, int f) {
    std::vector<Placement> out;
    if (g < 0 || g >= kGroupCount) return out;
    const Group& group = kGroups[g];
    for (int i = 0; i < group.alwaysCount; ++i) out.push_back(group.always[i]);
    if (e <= kEDraw)
        for (int i = 0; i < group.onECount; ++i) out.push_back(group.onE[i]);
    if (group.fLimit != kNone && f <= group.fLimit) out.push_back(group.onF);
    return out;
}

// Whole steps of 14 stars, as the score is counted in whole stars.
float runSpeedFor(int score) { return static_cast<float>(score / kStarsPerSpeedStep) + kBaseSpeed; }

int nextGroupCountdown(int score) { return kGroupFrames - score; }

std::vector<int> reachedTiers(int score) {
    std::vector<int> flags;
    for (const Tier& t : kTiers)
        if (score > t.above) flags.push_back(t.flag);
    return flags;
}

int experienceFor(int score) { return static_cast<int>(score / 100.0 * 6.0); }

}  // namespace zezuRules
