// Playing the jumper high: an autopilot steers the pot over the next row's safe spring after every
// bounce and the run climbs to 1000 m. Every row stands one row spacing above the one below, the
// rows added while climbing included, so every landing meets the spring as the first ones do.

#include "JumperFixture.h"

#include <cmath>
#include <map>

using namespace jumper_test;

namespace {

constexpr float kPotHalfHeight = 33.5f;

class ClimbTest : public JumperTest {
protected:
    /// The safe platform (spring or super spring) whose row line is the lowest above `above`.
    static kavroPhysic* nextSafe(sceneGame_9* g, float above) {
        kavroPhysic* best = nullptr;
        for (const auto& p : g->platformList) {
            const int tag = p->getTag() % 100;
            if (p->removing || tag == vuvirivRules::rotatingTrap) continue;
            const float line = vuvirivRules::rowLineOf(p->getPositionY(), p->getTag());
            if (line <= above + 1) continue;
            if (!best || line < vuvirivRules::rowLineOf(best->getPositionY(), best->getTag())) best = p.get();
        }
        return best;
    }
    /// After a flight: the highest safe platform under the falling pot with no trap in between.
    static kavroPhysic* landingBelow(sceneGame_9* g) {
        const float bottom = potY(g) - kPotHalfHeight;
        kavroPhysic* best = nullptr;
        for (const auto& p : g->platformList) {
            if (p->removing || p->getTag() % 100 == vuvirivRules::rotatingTrap || topOf(p.get()) > bottom) continue;
            bool blocked = false;
            for (const auto& t : g->platformList)
                blocked |= !t->removing && t->getTag() % 100 == vuvirivRules::rotatingTrap &&
                           std::fabs(t->getPositionX() - p->getPositionX()) < 80 &&
                           t->getPositionY() > p->getPositionY() && topOf(t.get()) < bottom + 40;
            if (!blocked && (!best || p->getPositionY() > best->getPositionY())) best = p.get();
        }
        return best;
    }
    /// The platform the pot just bounced off: under it, its top nearest the pot's bottom.
    static kavroPhysic* platformUnder(sceneGame_9* g, float bottom) {
        kavroPhysic* best = nullptr;
        for (const auto& p : g->platformList) {
            if (p->removing || std::fabs(p->getPositionX() - potX(g)) > 72) continue;
            if (!best || std::fabs(topOf(p.get()) - bottom) < std::fabs(topOf(best) - bottom)) best = p.get();
        }
        return best;
    }
    static float lineOf(kavroPhysic* p) { return vuvirivRules::rowLineOf(p->getPositionY(), p->getTag()); }
    static float topOf(kavroPhysic* p) {
        return p->getPositionY() + p->getContentSize().height / 2 -
               (p->getTag() >= 700 ? vuvirivRules::kPressedLift * 2 : 0);
    }
};

TEST_F(ClimbTest, TheRowsStayOneSpacingApartAsTheRunClimbs) {
    sceneGame_9* g = start();
    ASSERT_TRUE(g->gameRunning);
    kavroPhysic* target = nextSafe(g, 0);
    float prevVy = 0, prevBottom = 0;
    std::vector<float> depths;  // how far the pot's bottom was inside the spring's top as it landed
    for (int frame = 0; frame < 60 * 400 && !g->gameEnded && g->score < 1000; ++frame) {
        // Keep the pot over the target (no sideways drift), as a finger would.
        if (target && target->getB2Body() && !g->superFlight) {
            b2Body* body = potBody(g);
            body->SetTransform({target->getPositionX() / 32, body->GetPosition().y}, 0);
            body->SetLinearVelocity({0, body->GetLinearVelocity().y});
        }
        prevBottom = potY(g) - kPotHalfHeight;
        kavroPhysic* under = platformUnder(g, prevBottom);  // read before the step may scroll it
        const float underTop = under ? topOf(under) : 0;
        const bool flying = g->superFlight;  // its end launches the pot: not a landing
        frames(1);
        const float vy = potBody(g)->GetLinearVelocity().y;
        if (prevVy <= 0 && vy > 10 && target && !flying && !g->superFlight) {
            ASSERT_NE(under, nullptr);
            depths.push_back(underTop - prevBottom);
            target = nextSafe(g, lineOf(under));
        }
        if (g->superFlight || (target && target->removing)) target = nullptr;
        if (!target && vy < 0) target = landingBelow(g);
        prevVy = vy;

        // Rows added on the way stand one spacing above the row below them.
        std::map<int, int> lines;
        for (const auto& p : g->platformList)
            if (!p->removing && p->getTag() < 700) lines[static_cast<int>(std::lround(lineOf(p.get()) * 2))]++;
        for (auto it = lines.begin(); std::next(it) != lines.end(); ++it)
            ASSERT_NEAR((std::next(it)->first - it->first) / 2.0, vuvirivRules::kRowSpacing, 0.51)
                << "at " << g->score << " m";
    }
    EXPECT_GE(g->score, 1000) << "the climb stopped";
    ASSERT_GT(depths.size(), 20u);
    // Every landing meets the spring at its top: the pot's bottom is above it (by the last frame's
    // fall) as it lands, never inside the coil. Rows spaced by the platform's own y put the pot
    // 30..48 points deep into the springs from the sixth row on.
    for (std::size_t i = 0; i < depths.size(); ++i) {
        EXPECT_LT(depths[i], 3.0f) << "landing " << i;
    }
}

}  // namespace
