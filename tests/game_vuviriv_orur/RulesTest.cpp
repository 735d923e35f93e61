// The jumper's rules as tables: the row layouts, the trap's faces, a row's line under each platform
// kind, the height tiers with their experience, and how the draws turn into platform kinds.

#include "game/games/vuviriv_orur/VuvirivRules.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace vuvirivRules;

namespace {

TEST(JumperRules, EachLayoutPlacesTheKindsItNames) {
    const int kinds[5] = {11, 12, 13, 14, 15};  // tell the entries apart
    struct Case {
        int layout;
        std::vector<std::pair<float, int>> platforms;
    };
    const Case cases[] = {
        {0, {{40, 11}, {260, 12}}},
        {1, {{150, 11}, {403, 12}}},
        {2, {{48, 11}, {432, 12}}},
        {3, {{240, 11}, {336, 12}}},
        {4, {{144, 11}, {336, 12}}},
        {5, {{48, 11}, {240, 12}}},
        {6, {{240, 11}, {432, 12}}},
        {7, {{68, 12}, {260, 11}}},  // the second entry comes first
        {8, {{169, 11}, {441, 12}}},
        {9, {{94, 11}, {373, 12}}},
        {10, {{37, 11}, {122, 12}, {203, 13}}},
        {11, {}},
        {-1, {}},  // no such layout
    };
    for (const Case& c : cases) {
        const std::vector<RowPlatform> row = rowLayout(c.layout, kinds);
        ASSERT_EQ(row.size(), c.platforms.size()) << "layout " << c.layout;
        for (std::size_t i = 0; i < row.size(); ++i) {
            EXPECT_EQ(row[i].x, c.platforms[i].first) << "layout " << c.layout;
            EXPECT_EQ(row[i].kind, c.platforms[i].second) << "layout " << c.layout;
        }
        if (c.layout >= 0 && c.layout < kLayoutCount) {
            EXPECT_EQ(shuffledKinds(c.layout), c.layout == 10 ? 3 : 2);
        }
    }
}

TEST(JumperRules, ATrapHurtsThornsUpBouncesUpsideDownAndLetsThroughWhileTurning) {
    const std::pair<int, TrapFace> cases[] = {
        {0, TrapFace::hurts},         {360, TrapFace::hurts},       {180, TrapFace::bounces},
        {3, TrapFace::letsThrough},   {177, TrapFace::letsThrough}, {183, TrapFace::letsThrough},
        {357, TrapFace::letsThrough}, {540, TrapFace::letsThrough},
    };
    for (auto [angle, face] : cases) {
        EXPECT_EQ(trapFace(angle), face) << "angle " << angle;
    }
}

TEST(JumperRules, ARowLineLiesUnderEveryKindOfPlatform) {
    struct Case {
        float y;
        int tag;
        float line;
    };
    const Case cases[] = {
        {208.5f, 601, 187},  // a spring 21.5 above its line
        {208.5f, 603, 187},  // a super spring too
        {202.0f, 602, 187},  // a trap 6.5 lower
        {225.5f, 701, 187},  // a pressed spring stands 17 higher
        {219.0f, 702, 187},  // a pressed trap
        {28.5f, 601, 7},     // the ground row
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(rowLineOf(c.y, c.tag), c.line) << "tag " << c.tag;
    }
}

TEST(JumperRules, HeightTiersAndExperience) {
    struct Case {
        int score;
        std::vector<int> tiers;
        int exp;
    };
    const Case cases[] = {
        {0, {}, 0},
        {280, {}, 0},  // 280 / 1700 * 6 = 0.98
        {290, {}, 1},
        {1199, {}, 4},
        {1200, {16718}, 4},
        {1350, {16718, 16719}, 4},
        {1500, {16718, 16719, 16720}, 5},
        {1700, {16718, 16719, 16720, 16721}, 6},
        {2100, {16718, 16719, 16720, 16721, 16722}, 7},
        {2499, {16718, 16719, 16720, 16721, 16722}, 8},
        {2500, {16718, 16719, 16720, 16721, 16722, 16723}, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reachedTiers(c.score), c.tiers) << "score " << c.score;
        EXPECT_EQ(experienceFor(c.score), c.exp) << "score " << c.score;
    }
}

TEST(JumperRules, TrapsGrowWithHeightAndRowsAlwaysKeepASafePlatform) {
    // From 500 m every candidate is a trap; the first entry never is.
    srand48(3);
    for (int i = 0; i < 200; ++i) {
        int kinds[5];
        drawRowKinds(500, kinds);
        EXPECT_NE(kinds[0], rotatingTrap);
        for (int k = 1; k < 5; ++k) {
            EXPECT_EQ(kinds[k], rotatingTrap);
        }
    }
    // Every row holds a platform that is not a trap, at most one super spring, and at 0 m traps
    // are rare.
    int traps = 0, platforms = 0;
    for (int score : {0, 500, 2000}) {
        srand48(11);
        for (int i = 0; i < 300; ++i) {
            const std::vector<RowPlatform> row = drawRow(score);
            int safe = 0, supers = 0;
            for (const RowPlatform& p : row) {
                safe += p.kind != rotatingTrap;
                supers += p.kind == superSpring;
                if (score == 0) {
                    traps += p.kind == rotatingTrap;
                    ++platforms;
                }
            }
            EXPECT_GE(safe, 1);
            EXPECT_LE(supers, 1);
        }
    }
    EXPECT_LT(traps * 20, platforms);
}

}  // namespace
