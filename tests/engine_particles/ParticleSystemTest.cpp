/*
 * Checks how particles move, age, die and are born again, by updating systems by hand with a fixed
 * time step and reading single particles back through particleAt. No scene or renderer takes part,
 * so a result depends only on the system's settings, its seed and the number of updates. Most
 * tests start from a system with room for one particle, whose path can be worked out exactly.
 */
#include "engine/director/Director.h"
#include "engine/particles/ParticlePresets.h"
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override { Director::getInstance()->reset(); }
    void TearDown() override { Director::getInstance()->reset(); }

    /// A system that emits exactly one particle, with no variance, on its first update.
    RefPtr<ParticleSystem> single() {
        RefPtr<ParticleSystem> system = ParticleSystem::createWithTotalParticles(1);
        // One update at this rate is due 1000 / 60, about 16 particles, but there is room for one.
        // The particle is therefore born on the first update, and a dead one is replaced at once.
        system->setEmissionRate(1000);
        system->setLife(10);
        system->setStartSize(4);
        return system;
    }

    // Calls update directly, so the system needs no parent, and n frames are exactly n steps of
    // kDt.
    static void run(ParticleSystem* system, int frames) {
        for (int i = 0; i < frames; ++i) system->update(kDt);
    }
};

TEST_F(ParticleSystemTest, GravityModeMovesWithSpeedAndGravity) {
    RefPtr<ParticleSystem> system = single();
    system->setSpeed(100);
    system->setAngle(0);
    system->setGravity({0, -100});
    run(system, 60);
    ASSERT_EQ(system->getParticleCount(), 1u);
    // Velocity first, then position, each frame: after n frames y = g dt^2 n (n + 1) / 2.
    Vec2 p = system->particleAt(0).position;
    // The particle already moves in the update that bears it, so 60 updates are 60 moves: 100 * 60
    // / 60 = 100 across, and -100 / 3600 * 1830 = -50.83 down.
    EXPECT_NEAR(p.x, 100, 1e-3f);
    EXPECT_NEAR(p.y, -100 * kDt * kDt * 60 * 61 / 2, 1e-3f);
}

TEST_F(ParticleSystemTest, RadialPushesAwayAndTangentialTurnsCounterClockwise) {
    struct Case {
        const char* name;
        float radial, tangential;
        float dx, dy;  // direction of travel from (10, 0)
    };
    const Case cases[] = {
        {"radial out", 100, 0, 1, 0},
        {"radial in", -100, 0, -1, 0},
        {"tangential", 0, 100, 0, 1},
    };
    for (const Case& c : cases) {
        RefPtr<ParticleSystem> system = single();
        // The push is measured from the emitter's origin, so the particle must start away from it
        // to have a direction at all. From (10, 0) outwards is +x, and a counter-clockwise turn is
        // +y.
        system->setSourcePosition({10, 0});
        system->setRadialAccel(c.radial);
        system->setTangentialAccel(c.tangential);
        // Six frames at 100 a second squared move it about 100 / 3600 * 21 = 0.58 points. That is
        // enough to tell a direction, and short enough that the tangential path has hardly begun
        // to curve.
        run(system, 6);
        Vec2 moved = system->particleAt(0).position - Vec2(10, 0);
        ASSERT_GT(moved.length(), 0.1f) << c.name;
        Vec2 direction = moved / moved.length();
        EXPECT_NEAR(direction.x, c.dx, 0.05f) << c.name;
        EXPECT_NEAR(direction.y, c.dy, 0.05f) << c.name;
    }
}

TEST_F(ParticleSystemTest, RadiusModeCirclesAndValuesRunFromStartToEnd) {
    RefPtr<ParticleSystem> system = single();
    system->setEmitterMode(ParticleSystem::Mode::Radius);
    system->setLife(2);
    system->setStartRadius(50), system->setEndRadius(10);
    system->setAngle(0), system->setRotatePerSecond(90);
    system->setStartSize(10), system->setEndSize(30);
    system->setStartSpin(0), system->setEndSpin(180);
    system->setStartColor({1, 0, 0, 1}), system->setEndColor({0, 0, 1, 0});
    // One second of two puts each value midway: radius (50 + 10) / 2 = 30, size 20, spin 90, and
    // red and blue at one half each. The turn goes by rate instead, 90 degrees a second for one
    // second.
    run(system, 60);  // half its life
    ParticleSystem::ParticleView p = system->particleAt(0);
    EXPECT_NEAR(p.position.length(), 30, 0.01f);
    EXPECT_NEAR(p.position.x, 0, 0.05f);  // a quarter turn from (-r, 0)
    EXPECT_NEAR(p.position.y, -30, 0.05f);
    EXPECT_NEAR(p.size, 20, 1e-3f);
    EXPECT_NEAR(p.rotation, 90, 1e-3f);
    EXPECT_NEAR(p.color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(p.color.b, 0.5f, 1e-4f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(p.timeToLive, 1, 1e-4f);

    // That makes 125 updates against a life of 120, so the replacement is at most about five
    // frames old and still has some 2 - 5 / 60 = 1.92 s to live.
    run(system, 65);
    EXPECT_EQ(system->getParticleCount(), 1u);  // dead, and a new one born in its place
    EXPECT_GT(system->particleAt(0).timeToLive, 1.9f);
}

TEST_F(ParticleSystemTest, FreeParticlesStayBehindWhenTheEmitterMovesGroupedOnesFollow) {
    for (auto type : {ParticleSystem::PositionType::Free, ParticleSystem::PositionType::Grouped}) {
        RefPtr<ParticleSystem> system = single();
        system->setPositionType(type);
        system->setPosition(20, 20);
        run(system, 1);
        system->setPosition(120, 20);
        Vec2 p = system->particleAt(0).position;  // in the emitter's own space
        // The emitter went 100 to the right. A free particle kept its place in the world, so it
        // now lies 100 to the left in the emitter's space, while a grouped one was carried along.
        EXPECT_FLOAT_EQ(p.x, type == ParticleSystem::PositionType::Free ? -100 : 0);
        EXPECT_FLOAT_EQ(p.y, 0);
    }
}

TEST_F(ParticleSystemTest, TheSameSeedReplaysTheSameParticles) {
    // Each call builds a new system and seeds it before the first update, so that no random number
    // is drawn from another sequence. The values are compared exactly, with no tolerance.
    auto snapshot = [](std::uint32_t seed) {
        RefPtr<ParticleFire> fire = ParticleFire::create();
        fire->setRandomSeed(seed);
        run(fire, 30);
        std::vector<float> values;
        for (unsigned i = 0; i < fire->getParticleCount(); ++i) {
            ParticleSystem::ParticleView p = fire->particleAt(i);
            values.insert(values.end(), {p.position.x, p.position.y, p.size, p.timeToLive, p.color.g});
        }
        return values;
    };
    std::vector<float> first = snapshot(7);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(snapshot(7), first);
    EXPECT_NE(snapshot(8), first);
}

TEST_F(ParticleSystemTest, AStoppedSystemLetsItsParticlesDieAndResetStartsAgain) {
    // Lives run from 0.25 to 0.75 s, so some particles die while others are still being born.
    // After the stop, 30 + 20 updates are 0.83 s, longer than the longest life, so even a particle
    // born in the last frame is gone.
    RefPtr<ParticleSystem> system = ParticleSystem::createWithTotalParticles(50);
    system->setEmissionRate(100);
    system->setLife(0.5f), system->setLifeVar(0.25f);
    run(system, 30);
    EXPECT_GT(system->getParticleCount(), 20u);
    system->stopSystem();
    run(system, 30);
    EXPECT_FALSE(system->isActive());
    EXPECT_LT(system->getParticleCount(), 50u);
    run(system, 20);
    EXPECT_TRUE(system->isDone());  // lives last 0.75 s at most

    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    run(system, 30);
    EXPECT_GT(system->getParticleCount(), 20u);
    // Elapsed time counts from the reset, not from the system's creation, or the 80 earlier
    // updates would show up here.
    EXPECT_FLOAT_EQ(system->getElapsed(), 30 * kDt);
}

}  // namespace
