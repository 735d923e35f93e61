/*
 * Runs an inner action with its time reshaped: ActionEase::update passes the fraction through the
 * subclass's ease() and hands the result to inner_. The wrapper takes its duration from the inner
 * action and starts and stops it along with itself, so init has to set inner_ before any other
 * call. clone() and reverse() build a new wrapper around a cloned or reversed inner action and
 * never share inner_. The InOut curves squeeze an In curve into the first half of the time and an
 * Out curve into the second, meeting at 0.5.
 */
#include "engine/actions/EaseActions.h"

#include "engine/base/Log.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far the back curves leave the range 0 to 1: with this value EaseBackIn dips to about
// -0.1 near t = 0.42.
constexpr float kBackOvershoot = 1.70158f;
/// 2^-10, where the exponential curve starts; it is scaled so that it runs from exactly 0 to 1.
constexpr float kExpFloor = 1.0f / 1024.0f;

// Subtracting the floor brings t = 0 to 0, and dividing by what is left brings t = 1 back to 1. At
// t = 0.5 this gives (1/32 - 1/1024) / (1 - 1/1024) = 1/33.
float exponentialIn(float t) { return (std::pow(2.0f, 10 * (t - 1)) - kExpFloor) / (1 - kExpFloor); }
// Equals 1 - exponentialIn(1 - t), so at t = 0.5 it gives 32/33.
float exponentialOut(float t) { return (1 - std::pow(2.0f, -10 * t)) / (1 - kExpFloor); }

// A sine whose amplitude grows from 2^-10 to 1. The quarter-period shift s puts the sine at -1
// when t = 1, so the curve ends on 1 for whatever period. At t = 0 it need not be 0: with period
// 0.3 it is about -0.0005, which ActionEase::update keeps from the inner action.
float elasticIn(float t, float period) {
    float s = period / 4;
    float u = t - 1;
    return -std::pow(2.0f, 10 * u) * std::sin((u - s) * 2 * kPi / period);
}

// The mirror image, 1 - elasticIn(1 - t): the swing dies away around 1. With period 0.3 it peaks
// near t = 0.15, at about 1.35.
float elasticOut(float t, float period) {
    float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

}  // namespace

// The bases

bool ActionEase::init(ActionInterval* action) {
    // Also reached from reverse(): an inner action without a reverse, such as FadeTo, returns
    // nullptr there, and that is what gets passed on to here.
    if (!action) {
        log("ActionEase: null action");
        return false;
    }
    inner_ = action;
    // The duration is read once, here, so the wrapper and the inner action cover the same time.
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    // Undoes startWithTarget in the opposite order: inner action first, then the wrapper.
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The end points are exact whatever the curve's rounding.
    inner_->update(t == 0 || t == 1 ? t : ease(t));
}

// The rate is stored as given and must not be 0, since EaseOut divides by it on its steps and
// EaseIn when reversed.
bool EaseRateAction::init(ActionInterval* action, float rate) {
    rate_ = rate;
    return ActionEase::init(action);
}

bool EaseElastic::init(ActionInterval* action, float period) {
    // The curves divide by the period, so zero, negative and NaN values all fall back to 0.3.
    period_ = period > 0 ? period : 0.3f;
    return ActionEase::init(action);
}

// Rate

EaseIn* EaseIn::create(ActionInterval* action, float rate) { return createObject<EaseIn>(action, rate); }
float EaseIn::ease(float t) const { return std::pow(t, rate_); }
EaseIn* EaseIn::clone() const { return create(inner_->clone(), rate_); }
// Rate 2 becomes 0.5, so the square turns into a square root, the curve of an EaseOut with rate 2.
// Reversing again gives 1 / 0.5 = 2, the rate it began with.
EaseIn* EaseIn::reverse() const { return create(inner_->reverse(), 1 / rate_); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) { return createObject<EaseOut>(action, rate); }
float EaseOut::ease(float t) const { return std::pow(t, 1 / rate_); }
EaseOut* EaseOut::clone() const { return create(inner_->clone(), rate_); }
EaseOut* EaseOut::reverse() const { return create(inner_->reverse(), 1 / rate_); }

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) { return createObject<EaseInOut>(action, rate); }
float EaseInOut::ease(float t) const {
    t *= 2;
    // With rate 2, t = 0.25 gives 0.5 * 0.5^2 = 0.125 and t = 0.75 gives 1 - 0.5 * 0.5^2 = 0.875.
    // Both branches come to 0.5 in the middle, so there is no jump.
    return t < 1 ? 0.5f * std::pow(t, rate_) : 1 - 0.5f * std::pow(2 - t, rate_);
}
EaseInOut* EaseInOut::clone() const { return create(inner_->clone(), rate_); }
// The curve is symmetric, f(1 - t) = 1 - f(t), so the same rate already fits the reversed action.
EaseInOut* EaseInOut::reverse() const { return create(inner_->reverse(), rate_); }

// Exponential

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action) { return createObject<EaseExponentialIn>(action); }
float EaseExponentialIn::ease(float t) const { return exponentialIn(t); }
EaseExponentialIn* EaseExponentialIn::clone() const { return create(inner_->clone()); }
// Out is In seen from the other end, so swapping the class makes the reversed action retrace the
// same timing.
ActionEase* EaseExponentialIn::reverse() const { return EaseExponentialOut::create(inner_->reverse()); }

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action) {
    return createObject<EaseExponentialOut>(action);
}
float EaseExponentialOut::ease(float t) const { return exponentialOut(t); }
EaseExponentialOut* EaseExponentialOut::clone() const { return create(inner_->clone()); }
ActionEase* EaseExponentialOut::reverse() const { return EaseExponentialIn::create(inner_->reverse()); }

EaseExponentialInOut* EaseExponentialInOut::create(ActionInterval* action) {
    return createObject<EaseExponentialInOut>(action);
}
float EaseExponentialInOut::ease(float t) const {
    return t < 0.5f ? 0.5f * exponentialIn(2 * t) : 0.5f + 0.5f * exponentialOut(2 * t - 1);
}
EaseExponentialInOut* EaseExponentialInOut::clone() const { return create(inner_->clone()); }
EaseExponentialInOut* EaseExponentialInOut::reverse() const { return create(inner_->reverse()); }

// Sine

EaseSineIn* EaseSineIn::create(ActionInterval* action) { return createObject<EaseSineIn>(action); }
// A quarter of a cosine wave: slow at the start, about 0.29 at t = 0.5, where EaseSineOut is at
// about 0.71.
float EaseSineIn::ease(float t) const { return 1 - std::cos(t * kPi / 2); }
EaseSineIn* EaseSineIn::clone() const { return create(inner_->clone()); }
ActionEase* EaseSineIn::reverse() const { return EaseSineOut::create(inner_->reverse()); }

EaseSineOut* EaseSineOut::create(ActionInterval* action) { return createObject<EaseSineOut>(action); }
float EaseSineOut::ease(float t) const { return std::sin(t * kPi / 2); }
EaseSineOut* EaseSineOut::clone() const { return create(inner_->clone()); }
ActionEase* EaseSineOut::reverse() const { return EaseSineIn::create(inner_->reverse()); }

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) { return createObject<EaseSineInOut>(action); }
float EaseSineInOut::ease(float t) const { return 0.5f * (1 - std::cos(kPi * t)); }
EaseSineInOut* EaseSineInOut::clone() const { return create(inner_->clone()); }
EaseSineInOut* EaseSineInOut::reverse() const { return create(inner_->reverse()); }

// Elastic

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    return createObject<EaseElasticIn>(action, period);
}
float EaseElasticIn::ease(float t) const { return elasticIn(t, period_); }
EaseElasticIn* EaseElasticIn::clone() const { return create(inner_->clone(), period_); }
EaseElastic* EaseElasticIn::reverse() const { return EaseElasticOut::create(inner_->reverse(), period_); }

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    return createObject<EaseElasticOut>(action, period);
}
float EaseElasticOut::ease(float t) const { return elasticOut(t, period_); }
EaseElasticOut* EaseElasticOut::clone() const { return create(inner_->clone(), period_); }
EaseElastic* EaseElasticOut::reverse() const { return EaseElasticIn::create(inner_->reverse(), period_); }

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period) {
    return createObject<EaseElasticInOut>(action, period);
}
float EaseElasticInOut::ease(float t) const {
    // Each half runs its curve on doubled time, so a swing takes half as long as in the single
    // curves and is half as high. With period 0.3 the value is about -0.18 at t = 0.425 and 1.18
    // at t = 0.575.
    return t < 0.5f ? 0.5f * elasticIn(2 * t, period_) : 0.5f + 0.5f * elasticOut(2 * t - 1, period_);
}
EaseElasticInOut* EaseElasticInOut::clone() const { return create(inner_->clone(), period_); }
EaseElasticInOut* EaseElasticInOut::reverse() const { return create(inner_->reverse(), period_); }

// Bounce

float EaseBounce::bounceTime(float t) {
    // This is 2.75 squared, so the first arc, k * t * t, reaches exactly 1 at t = 1 / 2.75. The
    // later arcs are the same parabola shifted to its lowest point and raised, so that neighbours
    // meet at 1: the second spans 0.5 / 2.75 either side of its centre, and 0.25 + 0.75 = 1. For t
    // = 0.5 the second arc gives 0.015625 + 0.75 = 0.765625.
    constexpr float k = 7.5625f;
    if (t < 1 / 2.75f) return k * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

EaseBounce* EaseBounce::create(ActionInterval* action) { return createObject<EaseBounce>(action); }
EaseBounce* EaseBounce::clone() const { return create(inner_->clone()); }
EaseBounce* EaseBounce::reverse() const { return create(inner_->reverse()); }

EaseBounceIn* EaseBounceIn::create(ActionInterval* action) { return createObject<EaseBounceIn>(action); }
// Turning the curve around in both time and value puts the small bounces first: t = 0.5 gives 1 -
// 0.765625 = 0.234375.
float EaseBounceIn::ease(float t) const { return 1 - bounceTime(1 - t); }
EaseBounceIn* EaseBounceIn::clone() const { return create(inner_->clone()); }
EaseBounce* EaseBounceIn::reverse() const { return EaseBounceOut::create(inner_->reverse()); }

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) { return createObject<EaseBounceOut>(action); }
float EaseBounceOut::ease(float t) const { return bounceTime(t); }
EaseBounceOut* EaseBounceOut::clone() const { return create(inner_->clone()); }
EaseBounce* EaseBounceOut::reverse() const { return EaseBounceIn::create(inner_->reverse()); }

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action) { return createObject<EaseBounceInOut>(action); }
float EaseBounceInOut::ease(float t) const {
    return t < 0.5f ? 0.5f * (1 - bounceTime(1 - 2 * t)) : 0.5f + 0.5f * bounceTime(2 * t - 1);
}
EaseBounceInOut* EaseBounceInOut::clone() const { return create(inner_->clone()); }
EaseBounceInOut* EaseBounceInOut::reverse() const { return create(inner_->reverse()); }

// Back

EaseBackIn* EaseBackIn::create(ActionInterval* action) { return createObject<EaseBackIn>(action); }
// Negative until t is about 0.63, so the inner action is sent backwards past its start first; it
// must cope with times outside 0 to 1.
float EaseBackIn::ease(float t) const { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }
EaseBackIn* EaseBackIn::clone() const { return create(inner_->clone()); }
ActionEase* EaseBackIn::reverse() const { return EaseBackOut::create(inner_->reverse()); }

EaseBackOut* EaseBackOut::create(ActionInterval* action) { return createObject<EaseBackOut>(action); }
float EaseBackOut::ease(float t) const {
    // Measured from the end, t runs from -1 to 0, and the curve peaks at about 1.1 near t = 0.58.
    // A MoveBy of 100 therefore reaches about 110 before settling back.
    t -= 1;
    return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}
EaseBackOut* EaseBackOut::clone() const { return create(inner_->clone()); }
ActionEase* EaseBackOut::reverse() const { return EaseBackIn::create(inner_->reverse()); }

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) { return createObject<EaseBackInOut>(action); }
float EaseBackInOut::ease(float t) const {
    // Each half is scaled down by 2, which would halve the dip as well. The larger overshoot makes
    // up for that and keeps it at about 0.1 beyond either end.
    constexpr float o = kBackOvershoot * 1.525f;
    t *= 2;
    if (t < 1) return t * t * ((o + 1) * t - o) / 2;
    t -= 2;
    return t * t * ((o + 1) * t + o) / 2 + 1;
}
EaseBackInOut* EaseBackInOut::clone() const { return create(inner_->clone()); }
EaseBackInOut* EaseBackInOut::reverse() const { return create(inner_->reverse()); }

}  // namespace engine
