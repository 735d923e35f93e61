/*
 * Runs an emitter whose live particles sit in one unordered vector, capped at totalParticles_.
 * Entering the scene schedules update, which first emits new particles through addParticle and
 * then ages, moves and recolours the live ones; draw turns each into a textured quad. Stopping
 * only ends emission, so the system counts as done once the vector has drained as well. Randomness
 * comes from one generator per system, so the number and order of its calls are part of what makes
 * a seeded run repeatable.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/director/Director.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

// The multiplier is odd, so different counters give different seeds until the counter wraps.
std::uint32_t nextDefaultSeed() {
    static std::uint32_t counter = 0;
    // Spread consecutive counters over the seed space (Knuth's multiplicative hash).
    return (++counter) * 2654435761u;
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Clamps before the cast, as a value outside 0 to 255 would wrap: 0.5 becomes 128, and 1.2 becomes
// 255.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f)); }

}  // namespace

ParticleSystem::ParticleSystem() { setRandomSeed(nextDefaultSeed()); }

ParticleSystem* ParticleSystem::createWithTotalParticles(unsigned n) { return createObject<ParticleSystem>(n); }

bool ParticleSystem::initWithTotalParticles(unsigned n) {
    totalParticles_ = n;
    particles_.clear();
    // Room for the full cap up front, so emission does not reallocate.
    particles_.reserve(n);
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;

    duration_ = kDurationInfinity;
    emissionRate_ = 0;
    mode_ = Mode::Gravity;
    positionType_ = PositionType::Free;
    sourcePosition_ = posVar_ = {};
    life_ = lifeVar_ = angle_ = angleVar_ = 0;
    startSize_ = startSizeVar_ = endSizeVar_ = 0;
    endSize_ = kStartSizeEqualToEndSize;
    startColor_ = endColor_ = Color4F{};
    startColorVar_ = endColorVar_ = Color4F{0, 0, 0, 0};
    startSpin_ = startSpinVar_ = endSpin_ = endSpinVar_ = 0;
    gravity_ = {};
    speed_ = speedVar_ = radialAccel_ = radialAccelVar_ = tangentialAccel_ = tangentialAccelVar_ = 0;
    startRadius_ = startRadiusVar_ = endRadiusVar_ = 0;
    endRadius_ = kStartRadiusEqualToEndRadius;
    rotatePerSecond_ = rotatePerSecondVar_ = 0;
    blend_ = BlendMode::Alpha;
    return true;
}

// Zero is replaced because xorshift maps 0 to 0 and would return -1 for ever.
void ParticleSystem::setRandomSeed(std::uint32_t seed) { random_ = seed ? seed : 0x9e3779b9u; }

float ParticleSystem::randomMinus1To1() {
    // xorshift32: tiny, fast and the same on every platform.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The top 24 bits fit a float exactly; dividing by 2^23 gives 0 up to just under 2, so the
    // result includes -1 but stops just short of 1.
    return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0;
}

// The random source is not rewound, so an exact replay also needs setRandomSeed.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleSystem::setTexture(Texture* texture) {
    texture_ = texture;
    // An empty rectangle makes draw use the whole texture; the old one would cut a piece out of
    // the new image.
    textureRect_ = {};
}

void ParticleSystem::setTextureWithRect(Texture* texture, Rect rect) {
    texture_ = texture;
    textureRect_ = rect;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Scheduled here rather than at creation, so a system taken out and put back keeps running.
    scheduleUpdateWithPriority(1);
}

Size ParticleSystem::screenSize() { return Director::getInstance()->getWinSize(); }

Vec2 ParticleSystem::emitterWorldOrigin() const { return convertToWorldSpace({}); }

// Random values are drawn even where a variance is 0, so changing a variance does not shift the
// later ones. Setting an end size or switching the mode does change how many are drawn.
void ParticleSystem::addParticle() {
    Particle p;
    p.timeToLive = std::max(0.0f, life_ + lifeVar_ * randomMinus1To1());
    p.pos.x = sourcePosition_.x + posVar_.x * randomMinus1To1();
    p.pos.y = sourcePosition_.y + posVar_.y * randomMinus1To1();

    auto colour = [this](Color4F base, Color4F var) {
        // Braces evaluate left to right, which fixes the order of the four draws; function
        // arguments would not.
        return Color4F{clamp01(base.r + var.r * randomMinus1To1()), clamp01(base.g + var.g * randomMinus1To1()),
                       clamp01(base.b + var.b * randomMinus1To1()), clamp01(base.a + var.a * randomMinus1To1())};
    };
    Color4F start = colour(startColor_, startColorVar_);
    Color4F end = colour(endColor_, endColorVar_);
    // A particle with no life dies on its next update; its deltas do not matter.
    float perSecond = p.timeToLive > 0 ? 1.0f / p.timeToLive : 0.0f;
    p.color = start;
    // Rates per second over the particle's own life: red going from 0.2 to 0 in 2 s changes by
    // -0.1 a second.
    p.deltaColor = {(end.r - start.r) * perSecond, (end.g - start.g) * perSecond, (end.b - start.b) * perSecond,
                    (end.a - start.a) * perSecond};

    float startSize = std::max(0.0f, startSize_ + startSizeVar_ * randomMinus1To1());
    p.size = startSize;
    // The marker means no end size, so deltaSize stays 0 and the size never changes.
    if (endSize_ != kStartSizeEqualToEndSize) {
        float endSize = std::max(0.0f, endSize_ + endSizeVar_ * randomMinus1To1());
        p.deltaSize = (endSize - startSize) * perSecond;
    }

    float startSpin = startSpin_ + startSpinVar_ * randomMinus1To1();
    float endSpin = endSpin_ + endSpinVar_ * randomMinus1To1();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) * perSecond;

    if (positionType_ == PositionType::Free) p.startPos = emitterWorldOrigin();

    float direction = (angle_ + angleVar_ * randomMinus1To1()) * kRadiansPerDegree;
    if (mode_ == Mode::Gravity) {
        float speed = speed_ + speedVar_ * randomMinus1To1();
        p.dir = Vec2(std::cos(direction), std::sin(direction)) * speed;
        p.radialAccel = radialAccel_ + radialAccelVar_ * randomMinus1To1();
        p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * randomMinus1To1();
    } else {
        float startRadius = startRadius_ + startRadiusVar_ * randomMinus1To1();
        p.radius = startRadius;
        if (endRadius_ != kStartRadiusEqualToEndRadius) {
            float endRadius = endRadius_ + endRadiusVar_ * randomMinus1To1();
            p.deltaRadius = (endRadius - startRadius) * perSecond;
        }
        p.angle = direction;
        // Holds radians per second despite the field's name, since update adds it to an angle in
        // radians.
        p.degreesPerSecond = (rotatePerSecond_ + rotatePerSecondVar_ * randomMinus1To1()) * kRadiansPerDegree;
    }
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (active_) {
        if (emissionRate_ > 0) {
            float interval = 1.0f / emissionRate_;
            // Time spent full is not saved up, which would otherwise release a burst once
            // particles die. With room, a rate of 10 and a dt of 0.25 emit two particles and carry
            // 0.05 s over.
            if (particles_.size() < totalParticles_) emitCounter_ += dt;
            while (particles_.size() < totalParticles_ && emitCounter_ > interval) {
                addParticle();
                emitCounter_ -= interval;
            }
        }
        elapsed_ += dt;
        // Checked after emitting, so the update that passes the duration still emits.
        if (duration_ != kDurationInfinity && duration_ < elapsed_) stopSystem();
    }

    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // Order does not matter: the last one takes the dead one's place.
            p = particles_.back();
            particles_.pop_back();
            // i stays put, because the particle moved into this slot has not been updated yet.
            continue;
        }
        if (mode_ == Mode::Gravity) {
            Vec2 radial;
            // A particle exactly on the centre has no outward direction, and dividing by its
            // length would divide by zero.
            if (p.pos.x != 0 || p.pos.y != 0) radial = p.pos / p.pos.length();
            Vec2 tangential(-radial.y, radial.x);
            Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + gravity_;
            // Velocity changes before position, so the new velocity already counts in this step:
            // 180 with gravity -90 and dt 0.1 moves 17.1, not 18.
            p.dir += accel * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // Rebuilt from angle and radius each time, replacing the source position and its
            // variance. The minus signs put angle 0 at the left: radius 10 gives (-10, 0).
            p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        // The last step can overshoot an end size of 0, and a negative size would turn the quad
        // inside out.
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }

    if (autoRemoveOnFinish_ && isDone() && getParent()) {
        unscheduleUpdate();
        // The scheduler keeps this system alive until the update returns.
        removeFromParentAndCleanup(true);
    }
}

Vec2 ParticleSystem::drawPosition(const Particle& p) const {
    // Takes back the emitter's movement since birth: if it went from x 100 to 130, a particle at 5
    // is drawn at -25, still world x 105 when the node is neither scaled nor rotated.
    if (positionType_ == PositionType::Free) return p.pos - (emitterWorldOrigin() - p.startPos);
    return p.pos;
}

ParticleSystem::ParticleView ParticleSystem::particleAt(unsigned index) const {
    // Throws std::out_of_range past the last live particle. An index does not follow a particle,
    // as deaths reorder the vector.
    const Particle& p = particles_.at(index);
    return {drawPosition(p), p.color, p.size, p.rotation, p.timeToLive};
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& t) {
    if (!texture_ || particles_.empty()) return;
    float tw = static_cast<float>(texture_->pixelWidth()), th = static_cast<float>(texture_->pixelHeight());
    if (tw <= 0 || th <= 0) return;
    Rect rect = textureRect_.size.width > 0 ? textureRect_ : Rect(0, 0, tw, th);
    // Pixel rows count from the top, so minY is the top edge. In a texture 128 wide, x 32 to 64
    // becomes 0.25 to 0.5.
    float left = rect.minX() / tw, right = rect.maxX() / tw, top = rect.minY() / th, bottom = rect.maxY() / th;

    Vec2 origin = positionType_ == PositionType::Free ? emitterWorldOrigin() : Vec2();
    for (const Particle& p : particles_) {
        // The same formula as drawPosition, with the world origin worked out once per draw; change
        // both together.
        Vec2 centre = positionType_ == PositionType::Free ? p.pos - (origin - p.startPos) : p.pos;
        float half = p.size / 2;
        Color4B color{toByte(p.color.r), toByte(p.color.g), toByte(p.color.b), toByte(p.color.a)};
        // Corners about the centre, turned clockwise by the particle's spin.
        float s = 0, c = 1;
        if (p.rotation != 0) {
            // Negated because spin is clockwise while sin and cos turn counter-clockwise.
            float r = -p.rotation * kRadiansPerDegree;
            s = std::sin(r), c = std::cos(r);
        }
        auto corner = [&](float x, float y) {
            Vec2 local(centre.x + x * c - y * s, centre.y + x * s + y * c);
            return t.apply(local);
        };
        // Corners run bottom-left, bottom-right, top-left, top-right, and each must keep its
        // matching texture coordinates or the picture is mirrored or twisted.
        const QuadVertex quad[4] = {
            {corner(-half, -half), color, left, bottom},
            {corner(half, -half), color, right, bottom},
            {corner(-half, half), color, left, top},
            {corner(half, half), color, right, top},
        };
        renderer.addQuad(texture_.get(), blend_, quad);
    }
}

}  // namespace engine
