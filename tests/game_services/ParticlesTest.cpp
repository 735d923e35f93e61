// The six particle presets by number, the snow adjustments and the caller's extra reference.
#include "ServicesFixture.h"

#include "engine/base/FileUtils.h"
#include "engine/nodes/Layer.h"
#include "engine/particles/ParticlePresets.h"
#include "game/services/Kavro.h"

// Drives Kavro::addParticle through the preset numbers and checks the node that comes back, then
// looks closely at snow, whose values are changed after its preset is made. The class names are
// indexed by type number, so their order has to match the numbering. A returned system carries a
// reference of the caller's, which each test releases when its checks are over.
TEST_F(ServicesTest, AddParticleMakesTheNumberedPresetOnTheLayer) {
    engine::FileUtils::setAssetRoot(testing_support::assetDir());
    engine::Layer* layer = engine::Layer::create();
    const char* classes[] = {"ParticleMeteor", "ParticleFireworks", "ParticleFire",
                             "ParticleSun",    "ParticleRain",      "ParticleSnow"};
    for (int type = 0; type < Kavro::kParticleCount; ++type) {
        engine::ParticleSystem* system = Kavro::addParticle(layer, type, "misc/bubble.png", 30, 40, Kavro::gravityDown);
        ASSERT_NE(system, nullptr) << type;
        EXPECT_EQ(system->className(), classes[type]);
        EXPECT_EQ(system->getParent(), layer);
        EXPECT_EQ(system->getPosition(), engine::Vec2(30, 40));
        EXPECT_NE(system->getTexture(), nullptr);
        EXPECT_EQ(system->referenceCount(), 3u);  // pool, layer, caller
        // Gives up the caller's reference only; the layer still holds the system, so it counts
        // among the six children below.
        system->release();
    }
    // The numbers just outside the range, 6 and -1, give null and add no child.
    EXPECT_EQ(Kavro::addParticle(layer, 6, "misc/bubble.png"), nullptr);
    EXPECT_EQ(Kavro::addParticle(layer, -1, "misc/bubble.png"), nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 6u);
}

TEST_F(ServicesTest, SnowIsReinitialisedWithTwoHundredPaleFlakes) {
    engine::Layer* layer = engine::Layer::create();
    engine::ParticleSystem* snow = Kavro::addParticle(layer, Kavro::particleSnow, "no/such/image.png");
    ASSERT_NE(snow, nullptr);
    EXPECT_EQ(snow->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(snow->getTexture(), nullptr);  // a missing image leaves it untextured
    EXPECT_EQ(snow->getTotalParticles(), 200u);
    engine::Color4F start = snow->getStartColor();
    // An unchanged preset supplies the expected alpha, since the adjustment replaces red, green
    // and blue but keeps alpha.
    engine::Color4F preset = engine::ParticleSnow::create()->getStartColor();
    EXPECT_FLOAT_EQ(start.r, 0.9f);
    EXPECT_FLOAT_EQ(start.g, 0.9f);
    EXPECT_FLOAT_EQ(start.b, 0.9f);
    EXPECT_FLOAT_EQ(start.a, preset.a);
    EXPECT_FLOAT_EQ(snow->getStartColorVar().b, 0.1f);
    // The rate has to follow the new total: 200 flakes per lifetime keep the system full.
    EXPECT_FLOAT_EQ(snow->getEmissionRate(), 200.0f / snow->getLife());
    snow->release();
}
