/*
 * Each method builds a preset in two steps: the base initWithTotalParticles empties the system and
 * puts the emission parameters back to neutral, then the setters write what the preset changes.
 * Anything a preset leaves out stays neutral, such as the end size that follows the start size.
 * Where the rate is n / getLife(), life has to be set first, since the reset leaves it at 0. The
 * node's position is not part of the reset but is set here, so calling a method again moves the
 * system back to its preset place.
 */
#include "engine/particles/ParticlePresets.h"

namespace engine {

bool ParticleMeteor::initWithTotalParticles(unsigned n) {
    if (!ParticleSystem::initWithTotalParticles(n)) return false;
    Size screen = screenSize();
    setGravity({-200, 200});
    setSpeed(15), setSpeedVar(5);
    setAngle(90), setAngleVar(360);
    setPosition(screen.width / 2, screen.height / 2);
    setLife(2), setLifeVar(1);
    setStartSize(60), setStartSizeVar(10);
    // Emitting n particles per mean life keeps about n alive: 150 / 2 s gives 75 a second.
    setEmissionRate(static_cast<float>(n) / getLife());
    setStartColor({0.2f, 0.4f, 0.7f, 1.0f}), setStartColorVar({0, 0, 0.2f, 0.1f});
    setEndColor({0, 0, 0, 1}), setEndColorVar({0, 0, 0, 0});
    setBlendAdditive(true);
    return true;
}

bool ParticleFireworks::initWithTotalParticles(unsigned n) {
    if (!ParticleSystem::initWithTotalParticles(n)) return false;
    Size screen = screenSize();
    setGravity({0, -90});
    setSpeed(180), setSpeedVar(50);
    setAngle(90), setAngleVar(20);
    setPosition(screen.width / 2, screen.height / 2);
    setLife(3.5f), setLifeVar(1);
    setStartSize(8), setStartSizeVar(2);
    setEmissionRate(static_cast<float>(n) / getLife());
    // Red, green and blue each vary by as much as their base value, so each lands anywhere from 0
    // to 1 on its own and the sparks differ in hue.
    setStartColor({0.5f, 0.5f, 0.5f, 1.0f}), setStartColorVar({0.5f, 0.5f, 0.5f, 0.1f});
    setEndColor({0.1f, 0.1f, 0.1f, 0.2f}), setEndColorVar({0.1f, 0.1f, 0.1f, 0.2f});
    setBlendAdditive(false);
    return true;
}

bool ParticleFire::initWithTotalParticles(unsigned n) {
    if (!ParticleSystem::initWithTotalParticles(n)) return false;
    Size screen = screenSize();
    // With no gravity set the flames climb at constant speed, on average 60 * 3 = 180 points.
    setSpeed(60), setSpeedVar(20);
    setAngle(90), setAngleVar(10);
    setPosition(screen.width / 2, 60);
    setPosVar({40, 20});
    setLife(3), setLifeVar(0.25f);
    setStartSize(54), setStartSizeVar(10);
    setEmissionRate(static_cast<float>(n) / getLife());
    setStartColor({0.76f, 0.25f, 0.12f, 1.0f}), setStartColorVar({0, 0, 0, 0});
    // Under additive blending black adds nothing, so fading to black makes a particle vanish even
    // though its alpha stays 1.
    setEndColor({0, 0, 0, 1}), setEndColorVar({0, 0, 0, 0});
    setBlendAdditive(true);
    return true;
}

bool ParticleSun::initWithTotalParticles(unsigned n) {
    if (!ParticleSystem::initWithTotalParticles(n)) return false;
    Size screen = screenSize();
    setSpeed(20), setSpeedVar(5);
    setAngle(90), setAngleVar(360);
    setPosition(screen.width / 2, screen.height / 2);
    // Short lives and low speeds keep the glow compact: no particle gets further than 25 * 1.5 =
    // 37.5 points.
    setLife(1), setLifeVar(0.5f);
    setStartSize(30), setStartSizeVar(10);
    setEmissionRate(static_cast<float>(n) / getLife());
    setStartColor({0.76f, 0.25f, 0.12f, 1.0f}), setStartColorVar({0, 0, 0, 0});
    setEndColor({0, 0, 0, 1}), setEndColorVar({0, 0, 0, 0});
    setBlendAdditive(true);
    return true;
}

bool ParticleRain::initWithTotalParticles(unsigned n) {
    if (!ParticleSystem::initWithTotalParticles(n)) return false;
    Size screen = screenSize();
    setGravity({10, -10});
    setRadialAccel(0), setRadialAccelVar(1);
    setTangentialAccel(0), setTangentialAccelVar(1);
    setSpeed(130), setSpeedVar(30);
    setAngle(-90), setAngleVar(5);
    setPosition(screen.width / 2, screen.height);
    setPosVar({screen.width / 2, 0});
    setLife(4.5f), setLifeVar(0);
    setStartSize(4), setStartSizeVar(2);
    // A fixed rate, so n is only a cap: 20 a second for 4.5 s keeps about 90 drops alive.
    setEmissionRate(20);
    setStartColor({0.7f, 0.8f, 1.0f, 1.0f}), setStartColorVar({0, 0, 0, 0});
    setEndColor({0.7f, 0.8f, 1.0f, 0.5f}), setEndColorVar({0, 0, 0, 0});
    setBlendAdditive(false);
    return true;
}

bool ParticleSnow::initWithTotalParticles(unsigned n) {
    if (!ParticleSystem::initWithTotalParticles(n)) return false;
    Size screen = screenSize();
    setGravity({0, -1});
    setSpeed(5), setSpeedVar(1);
    setRadialAccel(0), setRadialAccelVar(1);
    setTangentialAccel(0), setTangentialAccelVar(1);
    setAngle(-90), setAngleVar(5);
    setPosition(screen.width / 2, screen.height + 10);
    setPosVar({screen.width / 2, 0});
    setLife(45), setLifeVar(15);
    setStartSize(10), setStartSizeVar(5);
    // Also independent of n: 10 a second with a mean life of 45 s settles near 450 flakes, and a
    // smaller n holds emission back.
    setEmissionRate(10);
    setStartColor({1, 1, 1, 1}), setStartColorVar({0, 0, 0, 0});
    setEndColor({1, 1, 1, 0}), setEndColorVar({0, 0, 0, 0});
    setBlendAdditive(false);
    return true;
}

}  // namespace engine
