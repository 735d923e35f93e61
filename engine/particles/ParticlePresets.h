#pragma once
// The classic ready-made particle systems. create() gives each its usual particle count;
// initWithTotalParticles(n) makes one new with room for n particles and the preset's look again
// (emission rates tied to the count follow it). Every preset emits for ever and has no texture
// until it is given one. Presets that cover the screen place themselves by the window size.

#include "engine/particles/ParticleSystem.h"

namespace engine {

/// What every preset shares: its creation functions and its default particle count.
template <class Self, unsigned kCount>
class ParticlePreset : public ParticleSystem {
public:
    static constexpr unsigned kDefaultParticles = kCount;
    static Self* create() { return createObject<Self>(); }
    static Self* createWithTotalParticles(unsigned n) { return createObject<Self>(n); }
    using ParticleSystem::init;
    bool init() override { return this->initWithTotalParticles(kCount); }
};

/// Bluish additive sparks drifting up and to the left from the centre of the screen.
class ParticleMeteor : public ParticlePreset<ParticleMeteor, 150> {
public:
    bool initWithTotalParticles(unsigned n) override;
    std::string className() const override { return "ParticleMeteor"; }
};

/// Grey-tinted sparks shot upwards from the centre of the screen, falling back under gravity.
class ParticleFireworks : public ParticlePreset<ParticleFireworks, 1500> {
public:
    bool initWithTotalParticles(unsigned n) override;
    std::string className() const override { return "ParticleFireworks"; }
};

/// Orange additive flames rising from near the bottom of the screen.
class ParticleFire : public ParticlePreset<ParticleFire, 250> {
public:
    bool initWithTotalParticles(unsigned n) override;
    std::string className() const override { return "ParticleFire"; }
};

/// An orange additive glow around the centre of the screen.
class ParticleSun : public ParticlePreset<ParticleSun, 350> {
public:
    bool initWithTotalParticles(unsigned n) override;
    std::string className() const override { return "ParticleSun"; }
};

/// Pale blue drops falling from the top edge across the screen's width.
class ParticleRain : public ParticlePreset<ParticleRain, 1000> {
public:
    bool initWithTotalParticles(unsigned n) override;
    std::string className() const override { return "ParticleRain"; }
};

/// White flakes drifting down from just above the top edge, fading out.
class ParticleSnow : public ParticlePreset<ParticleSnow, 700> {
public:
    bool initWithTotalParticles(unsigned n) override;
    std::string className() const override { return "ParticleSnow"; }
};

}  // namespace engine
