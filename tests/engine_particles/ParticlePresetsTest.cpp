#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/particles/ParticlePresets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class ParticlePresetsTest : public ::testing::Test {
protected:
    void SetUp() override { Director::getInstance()->reset(); }
    void TearDown() override { Director::getInstance()->reset(); }

    /// A running scene: systems added to it update with the director's frames.
    Scene* runScene() {
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->stepFrame();
        return scene;
    }
};

struct Preset {
    const char* name;
    std::function<ParticleSystem*()> create;
    unsigned total;
    float emissionRate;
    bool additive;
};

const Preset kPresets[] = {
    {"ParticleMeteor", [] { return ParticleMeteor::create(); }, 150, 150 / 2.0f, true},
    {"ParticleFireworks", [] { return ParticleFireworks::create(); }, 1500, 1500 / 3.5f, false},
    {"ParticleFire", [] { return ParticleFire::create(); }, 250, 250 / 3.0f, true},
    {"ParticleSun", [] { return ParticleSun::create(); }, 350, 350 / 1.0f, true},
    {"ParticleRain", [] { return ParticleRain::create(); }, 1000, 20, false},
    {"ParticleSnow", [] { return ParticleSnow::create(); }, 700, 10, false},
};

TEST_F(ParticlePresetsTest, EachPresetEmitsAtItsRateWithinItsCount) {
    Scene* scene = runScene();
    for (const Preset& preset : kPresets) {
        ParticleSystem* system = preset.create();
        ASSERT_NE(system, nullptr) << preset.name;
        EXPECT_EQ(system->className(), preset.name);
        EXPECT_EQ(system->getTotalParticles(), preset.total) << preset.name;
        EXPECT_FLOAT_EQ(system->getEmissionRate(), preset.emissionRate) << preset.name;
        EXPECT_EQ(system->isBlendAdditive(), preset.additive) << preset.name;
        EXPECT_EQ(system->getDuration(), ParticleSystem::kDurationInfinity) << preset.name;
        scene->addChild(system);

        // A quarter second: nothing has died yet (every preset lives longer), so the count is the rate.
        for (int i = 0; i < 15; ++i) Director::getInstance()->stepFrame();
        float expected = std::fmin(preset.emissionRate * 0.25f, static_cast<float>(preset.total));
        EXPECT_NEAR(system->getParticleCount(), expected, 1.5f) << preset.name;

        // Long enough to fill up: never more than the room it has.
        unsigned most = 0;
        for (int i = 0; i < 600; ++i) {
            system->update(kDt);
            most = std::max(most, system->getParticleCount());
        }
        EXPECT_LE(most, preset.total) << preset.name;
        EXPECT_GT(most, 0u) << preset.name;
        system->removeFromParent();
    }
}

TEST_F(ParticlePresetsTest, AFinitePresetFinishesAndRemovesItself) {
    Scene* scene = runScene();
    for (const Preset& preset : kPresets) {
        ParticleSystem* system = preset.create();
        system->setDuration(0.2f);
        system->setLife(0.3f), system->setLifeVar(0.1f);
        system->setAutoRemoveOnFinish(true);
        RefPtr<ParticleSystem> keep = system;
        scene->addChild(system);
        int frames = 0;
        while (system->getParent() && frames < 120) {
            Director::getInstance()->stepFrame();
            ++frames;
        }
        EXPECT_EQ(system->getParent(), nullptr) << preset.name;
        EXPECT_TRUE(system->isDone()) << preset.name;
        // It stopped emitting after its duration and was gone once the last particle died.
        EXPECT_GE(frames, 24) << preset.name;
        EXPECT_LE(frames, 40) << preset.name;
    }
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticlePresetsTest, ReinitialisingSnowStartsOverWithTheNewCount) {
    Scene* scene = runScene();
    ParticleSnow* snow = ParticleSnow::create();
    scene->addChild(snow);
    snow->setStartColor({0.1f, 0.2f, 0.3f, 0.4f});
    for (int i = 0; i < 60; ++i) Director::getInstance()->stepFrame();
    ASSERT_GT(snow->getParticleCount(), 0u);

    ASSERT_TRUE(snow->initWithTotalParticles(200));
    EXPECT_EQ(snow->getTotalParticles(), 200u);
    EXPECT_EQ(snow->getParticleCount(), 0u);
    EXPECT_TRUE(snow->isActive());
    // The preset's look is back.
    Color4F start = snow->getStartColor();
    EXPECT_FLOAT_EQ(start.r, 1);
    EXPECT_FLOAT_EQ(start.a, 1);
    EXPECT_FLOAT_EQ(snow->getLife(), 45);
    EXPECT_FLOAT_EQ(snow->getEmissionRate(), 10);

    // What a caller tunes afterwards sticks, and the system keeps running (updated once a frame).
    snow->setStartColor({0.9f, 0.9f, 0.9f, start.a});
    snow->setStartColorVar({0, 0, 0.1f, 0});
    snow->setEmissionRate(snow->getTotalParticles() / snow->getLife());
    snow->setRandomSeed(3);
    for (int i = 0; i < 60 * 10; ++i) Director::getInstance()->stepFrame();
    EXPECT_NEAR(snow->getParticleCount(), 10 * 200 / 45.0f, 1.5f);
    float lowestBlue = 1, highestBlue = 0;
    for (unsigned i = 0; i < snow->getParticleCount(); ++i) {
        Color4F c = snow->particleAt(i).color;
        // Born at 0.9 grey, drifting towards the preset's white end over lives of 30 s or more.
        EXPECT_GE(c.r, 0.9f - 1e-4f);
        EXPECT_LE(c.r, 0.9f + 0.1f * 10 / 30);
        EXPECT_FLOAT_EQ(c.g, c.r);
        lowestBlue = std::fmin(lowestBlue, c.b), highestBlue = std::fmax(highestBlue, c.b);
    }
    EXPECT_LT(lowestBlue, 0.86f);  // only blue varies, by up to 0.1 either way
    EXPECT_GT(highestBlue, 0.95f);
    EXPECT_LE(highestBlue, 1.0f);
}

}  // namespace
