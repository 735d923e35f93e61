// Kavro's particle presets by number (eParticle).

#include "game/services/Kavro.h"

#include "engine/particles/ParticlePresets.h"
#include "engine/render/TextureCache.h"

namespace {

/// The snow preset as the game shows it: fewer, slightly grey-blue flakes, emitted steadily.
engine::ParticleSystem* makeSnow() {
    engine::ParticleSnow* snow = engine::ParticleSnow::create();
    // Set up for 200 particles before the colours are read, so the changes below start from the
    // preset's own values.
    if (!snow || !snow->initWithTotalParticles(200)) return nullptr;
    engine::Color4F start = snow->getStartColor();
    start.r = start.g = start.b = 0.9f;
    snow->setStartColor(start);
    // Only the blue variance is replaced; the other channels keep the preset's spread.
    engine::Color4F startVar = snow->getStartColorVar();
    startVar.b = 0.1f;
    snow->setStartColorVar(startVar);
    // Emitting the total once per lifetime keeps the number of live flakes near the limit without
    // bursts. With a life of 4 seconds, for example, 200 flakes would give 50 a second.
    snow->setEmissionRate(static_cast<float>(snow->getTotalParticles()) / snow->getLife());
    return snow;
}

engine::ParticleSystem* makePreset(int type) {
    switch (type) {
    case Kavro::particleMeteor: return engine::ParticleMeteor::create();
    case Kavro::particleFireworks: return engine::ParticleFireworks::create();
    case Kavro::particleFire: return engine::ParticleFire::create();
    case Kavro::particleSun: return engine::ParticleSun::create();
    case Kavro::particleRain: return engine::ParticleRain::create();
    case Kavro::particleSnow: return makeSnow();
    // An unknown number gives null, which addParticle passes on before touching the layer.
    default: return nullptr;
    }
}

}  // namespace

// The caller owns one reference to the result and must release it, even after the layer has
// dropped the system. The gravity argument has no effect.
engine::ParticleSystem* Kavro::addParticle(engine::Node* layer, int type, const std::string& image, float x, float y,
                                           int /*gravity*/) {
    engine::ParticleSystem* system = makePreset(type);
    if (!system) return nullptr;
    system->setPosition(x, y);
    // If the image gives no texture, the system keeps the one it already has.
    if (engine::Texture* texture = engine::TextureCache::getInstance()->addImage(image)) system->setTexture(texture);
    // Without a layer the system is returned unattached, and the caller may add it later.
    if (layer) layer->addChild(system);
    system->retain();  // the caller's reference
    return system;
}

engine::ParticleSystem* Kavro::addParticle(engine::Node* layer, int type, const std::string& image, float x, float y) {
    return addParticle(layer, type, image, x, y, gravityNone);
}

// Places the system at the layer's origin.
engine::ParticleSystem* Kavro::addParticle(engine::Node* layer, int type, const std::string& image) {
    return addParticle(layer, type, image, 0, 0, gravityNone);
}
