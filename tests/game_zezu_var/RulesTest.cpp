// The runner's rules as tables: the groups the draws make, the speed-up and group countdown with
// the score, the score tiers with their experience, and each kind's place.

#include "game/games/zezu_var/ZezuRules.h"

#include <gtest/gtest.h>

using namespace zezuRules;

namespace {

using P = Placement;

// The first draw picks the group, and e and f decide its optional members. The rows sit on both
// sides of each limit: e counts up to 70, f up to 60 in most groups. A group number outside 0 to
// 12 gives an empty group.
TEST(RunnerRules, EachGroupHoldsWhatItsDrawsSay) {
    struct Case {
        int g, e, f;
        std::vector<Placement> group;
    };
    const Case cases[] = {
        {0, 70, 60, {{0, 0}, {0, 1}, {0, 2}, {5, 0}, {5, 1}}},
        {0, 71, 61, {{0, 0}, {0, 1}, {0, 2}}},
        {0, 71, 60, {{0, 0}, {0, 1}, {0, 2}, {5, 1}}},  // f is tested whatever e was
        {1, 0, 120, {{1, 0}, {4, 0}}},
        {2, 0, 0, {{0, 0}, {5, 0}, {5, 1}}},
        {3, 100, 0, {{2, 0}, {6, 1}}},
        {4, 70, 61, {{1, 0}, {1, 1}, {4, 0}}},
        {5, 70, 60, {{0, 0}, {0, 1}, {6, 0}, {6, 1}}},
        {6, 120, 120, {{2, 0}, {2, 1}}},
        {7, 0, 0, {{3, 0}, {3, 1}, {3, 2}, {4, 0}, {4, 1}}},
        {8, 0, 0, {{3, 0}, {4, 0}, {4, 1}}},
        {9, 71, 70, {{3, 0}, {3, 1}, {5, 1}}},  // this group takes f up to 70
        {9, 71, 71, {{3, 0}, {3, 1}}},
        {10, 70, 0, {{5, 0}, {5, 1}, {5, 1}}},  // two stars on one spot
        {10, 71, 0, {{5, 0}, {5, 1}}},
        {11, 0, 70, {{6, 0}, {6, 1}}},
        {11, 0, 71, {{6, 0}}},
        {12, 70, 70, {{4, 0}, {4, 1}, {4, 2}, {4, 3}}},
        {12, 71, 71, {{4, 0}, {4, 1}}},
        {13, 0, 0, {}},
        {-1, 0, 0, {}},
    };
    for (const Case& c : cases) {
        // Vectors are compared element by element, so the order of the placements is checked as
        // well as their content.
        EXPECT_EQ(groupFor(c.g, c.e, c.f), c.group) << "g " << c.g << " e " << c.e << " f " << c.f;
    }
}

// The speed is 8 plus one for each full 14 points, so 13 gives 8, 14 gives 9 and 200 gives 22. The
// countdown is 150 minus the score and is not held at a minimum: 200 gives -50.
TEST(RunnerRules, TheRunSpeedsUpEveryFourteenStarsAndGroupsComeFaster) {
    const struct {
        int score;
        float speed;
        int countdown;
    } cases[] = {
        {0, 8, 150}, {13, 8, 137}, {14, 9, 136}, {70, 13, 80}, {148, 18, 2}, {149, 18, 1}, {200, 22, -50},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(runSpeedFor(c.score), c.speed) << "score " << c.score;
        EXPECT_EQ(nextGroupCountdown(c.score), c.countdown) << "score " << c.score;
    }
}

// Tiers add up, so a higher score lists the lower ones too. The experience fits six hundredths of
// the score, rounded down: 16 gives 0.96 and so 0, 17 gives 1, 149 gives 8 and 150 gives 9.
TEST(RunnerRules, ScoreTiersAndExperience) {
    const struct {
        int score;
        std::vector<int> tiers;
        int exp;
    } cases[] = {
        {0, {}, 0},
        {16, {}, 0},
        {17, {}, 1},
        {69, {}, 4},
        {70, {16724}, 4},
        {80, {16724, 16725}, 4},
        {90, {16724, 16725, 16726}, 5},
        {100, {16724, 16725, 16726, 16727}, 6},
        {120, {16724, 16725, 16726, 16727, 16728}, 7},
        {149, {16724, 16725, 16726, 16727, 16728}, 8},
        {150, {16724, 16725, 16726, 16727, 16728, 16729}, 9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(reachedTiers(c.score), c.tiers) << "score " << c.score;
        EXPECT_EQ(experienceFor(c.score), c.exp) << "score " << c.score;
    }
}

TEST(RunnerRules, KindsAndTheirTags) {
    const struct {
        int kind;
        // In the sideways run this is the height above the road, which is why a star kind can
        // share it with an obstacle kind, as 4 does with 0.
        float x;
        float spacing;
        bool star;
        bool bobs;
    } cases[] = {
        {0, 417, 58, false, false}, {1, 206, 68, false, true}, {2, 355, 68, false, true}, {3, 103, 68, false, true},
        {4, 417, 49, true, false},  {5, 206, 49, true, false}, {6, 103, 49, true, false},
    };
    for (const auto& c : cases) {
        const KindInfo& k = kindInfo(c.kind);
        EXPECT_EQ(k.x, c.x);
        EXPECT_EQ(k.spacing, c.spacing);
        EXPECT_EQ(k.star, c.star);
        EXPECT_EQ(k.bobs, c.bobs);
        // A kind's tag in play is 600 plus the kind. Testing both functions against the same flag
        // shows that each tag is either a star or an obstacle, not both or neither.
        EXPECT_EQ(isStarTag(600 + c.kind), c.star);
        EXPECT_EQ(isObstacleTag(600 + c.kind), !c.star);
        EXPECT_FALSE(isStarTag(1000 + c.kind)) << "a collected star is out of play";
    }
}

}  // namespace
