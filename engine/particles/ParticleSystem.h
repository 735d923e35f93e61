#pragma once
// The classic quad particle system. The emitter spawns particles at its emission rate (up to its
// total) for its duration, each with a life, size, colour and spin interpolated linearly from start
// to end values; every value has a variance v, so the particle gets value + v * r with r uniform in
// [-1, 1]. Particles move in one of two modes:
// - gravity: a start direction (angle, speed) plus gravity, radial acceleration (away from the
//   emitter's centre) and tangential acceleration (counter-clockwise around it);
// - radius: they circle the centre at a start radius moving to an end radius, turning at a rate.
// Each particle is one quad of the texture through Renderer::addQuad, so a system is one draw call.
// The random source is the system's own and seedable, so a seeded system replays exactly.
// Free particles stay where they were emitted when the emitter moves; grouped ones move with it.
// The system updates every frame while it runs in the scene; a finite one that has stopped and has
// no particles left removes itself from its parent when auto-remove is on.

#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <vector>

namespace engine {

class ParticleSystem : public Node {
public:
    /// Emits for ever.
    static constexpr float kDurationInfinity = -1;
    /// As end size: the particles keep their start size.
    static constexpr float kStartSizeEqualToEndSize = -1;
    /// As end radius: the particles keep their start radius.
    static constexpr float kStartRadiusEqualToEndRadius = -1;

    enum class Mode { Gravity, Radius };
    enum class PositionType { Free, Grouped };

    /// An empty system (no emission, no texture) with room for n particles.
    static ParticleSystem* createWithTotalParticles(unsigned n);
    /// Makes the system new with room for n particles: no particles alive, clock at 0, active, all
    /// emission parameters back to their neutral values (texture, auto-remove and the random source
    /// stay). Presets override this to set their look.
    virtual bool initWithTotalParticles(unsigned n);
    bool init() override { return initWithTotalParticles(0); }
    bool init(unsigned n) { return initWithTotalParticles(n); }

    std::string className() const override { return "ParticleSystem"; }

    /// Stops emitting; live particles finish their lives.
    void stopSystem();
    /// Kills all particles and starts emitting again from time 0.
    void resetSystem();
    bool isActive() const { return active_; }
    /// As many particles alive as there is room for.
    bool isFull() const { return particles_.size() >= totalParticles_; }
    /// Stopped (its duration ran out or stopSystem) and no particle left.
    bool isDone() const { return !active_ && particles_.empty(); }
    unsigned getParticleCount() const { return static_cast<unsigned>(particles_.size()); }
    unsigned getTotalParticles() const { return totalParticles_; }
    float getElapsed() const { return elapsed_; }

    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }

    /// Restarts the system's random source: the same seed and parameters give the same particles.
    /// Without a seed every system takes the next one of a fixed process-wide sequence.
    void setRandomSeed(std::uint32_t seed);

    // Emitter
    void setDuration(float seconds) { duration_ = seconds; }
    float getDuration() const { return duration_; }
    /// Particles per second.
    void setEmissionRate(float rate) { emissionRate_ = rate; }
    float getEmissionRate() const { return emissionRate_; }
    void setEmitterMode(Mode mode) { mode_ = mode; }
    Mode getEmitterMode() const { return mode_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }
    /// Where particles appear relative to the node's position, and how far around it.
    void setSourcePosition(Vec2 p) { sourcePosition_ = p; }
    Vec2 getSourcePosition() const { return sourcePosition_; }
    void setPosVar(Vec2 v) { posVar_ = v; }
    Vec2 getPosVar() const { return posVar_; }

    // Common to both modes
    void setLife(float s) { life_ = s; }
    float getLife() const { return life_; }
    void setLifeVar(float s) { lifeVar_ = s; }
    float getLifeVar() const { return lifeVar_; }
    /// Degrees counter-clockwise from +x.
    void setAngle(float degrees) { angle_ = degrees; }
    float getAngle() const { return angle_; }
    void setAngleVar(float degrees) { angleVar_ = degrees; }
    float getAngleVar() const { return angleVar_; }
    void setStartSize(float s) { startSize_ = s; }
    float getStartSize() const { return startSize_; }
    void setStartSizeVar(float s) { startSizeVar_ = s; }
    float getStartSizeVar() const { return startSizeVar_; }
    void setEndSize(float s) { endSize_ = s; }
    float getEndSize() const { return endSize_; }
    void setEndSizeVar(float s) { endSizeVar_ = s; }
    float getEndSizeVar() const { return endSizeVar_; }
    void setStartColor(Color4F c) { startColor_ = c; }
    Color4F getStartColor() const { return startColor_; }
    void setStartColorVar(Color4F c) { startColorVar_ = c; }
    Color4F getStartColorVar() const { return startColorVar_; }
    void setEndColor(Color4F c) { endColor_ = c; }
    Color4F getEndColor() const { return endColor_; }
    void setEndColorVar(Color4F c) { endColorVar_ = c; }
    Color4F getEndColorVar() const { return endColorVar_; }
    /// Spin in degrees, clockwise like node rotation.
    void setStartSpin(float d) { startSpin_ = d; }
    float getStartSpin() const { return startSpin_; }
    void setStartSpinVar(float d) { startSpinVar_ = d; }
    float getStartSpinVar() const { return startSpinVar_; }
    void setEndSpin(float d) { endSpin_ = d; }
    float getEndSpin() const { return endSpin_; }
    void setEndSpinVar(float d) { endSpinVar_ = d; }
    float getEndSpinVar() const { return endSpinVar_; }

    // Gravity mode
    void setGravity(Vec2 g) { gravity_ = g; }
    Vec2 getGravity() const { return gravity_; }
    void setSpeed(float s) { speed_ = s; }
    float getSpeed() const { return speed_; }
    void setSpeedVar(float s) { speedVar_ = s; }
    float getSpeedVar() const { return speedVar_; }
    void setRadialAccel(float a) { radialAccel_ = a; }
    float getRadialAccel() const { return radialAccel_; }
    void setRadialAccelVar(float a) { radialAccelVar_ = a; }
    float getRadialAccelVar() const { return radialAccelVar_; }
    void setTangentialAccel(float a) { tangentialAccel_ = a; }
    float getTangentialAccel() const { return tangentialAccel_; }
    void setTangentialAccelVar(float a) { tangentialAccelVar_ = a; }
    float getTangentialAccelVar() const { return tangentialAccelVar_; }

    // Radius mode
    void setStartRadius(float r) { startRadius_ = r; }
    float getStartRadius() const { return startRadius_; }
    void setStartRadiusVar(float r) { startRadiusVar_ = r; }
    float getStartRadiusVar() const { return startRadiusVar_; }
    void setEndRadius(float r) { endRadius_ = r; }
    float getEndRadius() const { return endRadius_; }
    void setEndRadiusVar(float r) { endRadiusVar_ = r; }
    float getEndRadiusVar() const { return endRadiusVar_; }
    /// Degrees per second, counter-clockwise.
    void setRotatePerSecond(float d) { rotatePerSecond_ = d; }
    float getRotatePerSecond() const { return rotatePerSecond_; }
    void setRotatePerSecondVar(float d) { rotatePerSecondVar_ = d; }
    float getRotatePerSecondVar() const { return rotatePerSecondVar_; }

    // Look
    /// The whole texture is each particle's picture; nullptr draws nothing.
    void setTexture(Texture* texture);
    /// A rectangle of the texture in pixels, origin top left.
    void setTextureWithRect(Texture* texture, Rect rect);
    Texture* getTexture() const { return texture_.get(); }
    void setBlendAdditive(bool additive) { blend_ = additive ? BlendMode::Additive : BlendMode::Alpha; }
    bool isBlendAdditive() const { return blend_ == BlendMode::Additive; }
    void setBlendMode(BlendMode blend) { blend_ = blend; }
    BlendMode getBlendMode() const { return blend_; }

    /// One particle as it is now, positions in the node's space (for tests and tools).
    struct ParticleView {
        Vec2 position;
        Color4F color;
        float size;
        float rotation;
        float timeToLive;
    };
    ParticleView particleAt(unsigned index) const;

    /// Advances the emitter and every particle by dt seconds.
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void onEnter() override;

protected:
    template <class T, class... Args>
    friend T* createObject(Args&&... args);
    ParticleSystem();

    /// The window size in points, for presets that place themselves relative to the screen.
    static Size screenSize();

private:
    struct Particle {
        Vec2 pos;       // relative to the emitter origin, source position included
        Vec2 startPos;  // the emitter's world origin at birth (free particles)
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        // gravity mode
        Vec2 dir;
        float radialAccel = 0, tangentialAccel = 0;
        // radius mode
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    };

    void addParticle();
    /// Uniform in [-1, 1].
    float randomMinus1To1();
    Vec2 emitterWorldOrigin() const;
    Vec2 drawPosition(const Particle& p) const;

    std::vector<Particle> particles_;
    unsigned totalParticles_ = 0;
    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    std::uint32_t random_;

    float duration_ = kDurationInfinity;
    float emissionRate_ = 0;
    Mode mode_ = Mode::Gravity;
    PositionType positionType_ = PositionType::Free;
    Vec2 sourcePosition_, posVar_;

    float life_ = 0, lifeVar_ = 0;
    float angle_ = 0, angleVar_ = 0;
    float startSize_ = 0, startSizeVar_ = 0, endSize_ = kStartSizeEqualToEndSize, endSizeVar_ = 0;
    Color4F startColor_{}, startColorVar_{0, 0, 0, 0}, endColor_{}, endColorVar_{0, 0, 0, 0};
    float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;

    Vec2 gravity_;
    float speed_ = 0, speedVar_ = 0;
    float radialAccel_ = 0, radialAccelVar_ = 0, tangentialAccel_ = 0, tangentialAccelVar_ = 0;

    float startRadius_ = 0, startRadiusVar_ = 0, endRadius_ = kStartRadiusEqualToEndRadius, endRadiusVar_ = 0;
    float rotatePerSecond_ = 0, rotatePerSecondVar_ = 0;

    RefPtr<Texture> texture_;
    Rect textureRect_;  // in pixels; empty means the whole texture
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace engine
