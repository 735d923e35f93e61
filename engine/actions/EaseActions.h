#pragma once
// Easing: an action that runs another over the same duration with its time reshaped, t' = f(t).
// Every easing keeps f(0) = 0 and f(1) = 1; the back and elastic ones overshoot in between.
// Reverses ease the reversed action: In and Out swap, InOut stays; the rate ones keep their class
// and take 1 / rate.

#include "engine/actions/Action.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_; }
    /// The reshaped time.
    virtual float ease(float t) const = 0;

protected:
    RefPtr<ActionInterval> inner_;
};

class EaseRateAction : public ActionEase {
public:
    bool init(ActionInterval* action, float rate);
    float getRate() const { return rate_; }

protected:
    float rate_ = 2;
};

class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    float ease(float t) const override;
    EaseIn* clone() const override;
    EaseIn* reverse() const override;
};

class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    float ease(float t) const override;
    EaseOut* clone() const override;
    EaseOut* reverse() const override;
};

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    float ease(float t) const override;
    EaseInOut* clone() const override;
    EaseInOut* reverse() const override;
};

class EaseExponentialIn : public ActionEase {
public:
    static EaseExponentialIn* create(ActionInterval* action);
    float ease(float t) const override;
    EaseExponentialIn* clone() const override;
    ActionEase* reverse() const override;
};

class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action);
    float ease(float t) const override;
    EaseExponentialOut* clone() const override;
    ActionEase* reverse() const override;
};

class EaseExponentialInOut : public ActionEase {
public:
    static EaseExponentialInOut* create(ActionInterval* action);
    float ease(float t) const override;
    EaseExponentialInOut* clone() const override;
    EaseExponentialInOut* reverse() const override;
};

class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);
    float ease(float t) const override;
    EaseSineIn* clone() const override;
    ActionEase* reverse() const override;
};

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    float ease(float t) const override;
    EaseSineOut* clone() const override;
    ActionEase* reverse() const override;
};

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
    float ease(float t) const override;
    EaseSineInOut* clone() const override;
    EaseSineInOut* reverse() const override;
};

/// Elastic easings swing around the end (Out) or the start (In); period 0.3 unless given.
class EaseElastic : public ActionEase {
public:
    bool init(ActionInterval* action, float period);
    float getPeriod() const { return period_; }

protected:
    float period_ = 0.3f;
};

class EaseElasticIn : public EaseElastic {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = 0.3f);
    float ease(float t) const override;
    EaseElasticIn* clone() const override;
    EaseElastic* reverse() const override;
};

class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    float ease(float t) const override;
    EaseElasticOut* clone() const override;
    EaseElastic* reverse() const override;
};

class EaseElasticInOut : public EaseElastic {
public:
    static EaseElasticInOut* create(ActionInterval* action, float period = 0.3f);
    float ease(float t) const override;
    EaseElasticInOut* clone() const override;
    EaseElasticInOut* reverse() const override;
};

/// The base of the bounce easings: on its own it adds no easing (a linear run of the action).
class EaseBounce : public ActionEase {
public:
    static EaseBounce* create(ActionInterval* action);
    float ease(float t) const override { return t; }
    EaseBounce* clone() const override;
    EaseBounce* reverse() const override;

protected:
    /// A ball dropped from 1 to 0 that bounces three times, mirrored to rise from 0 to 1.
    static float bounceTime(float t);
};

class EaseBounceIn : public EaseBounce {
public:
    static EaseBounceIn* create(ActionInterval* action);
    float ease(float t) const override;
    EaseBounceIn* clone() const override;
    EaseBounce* reverse() const override;
};

class EaseBounceOut : public EaseBounce {
public:
    static EaseBounceOut* create(ActionInterval* action);
    float ease(float t) const override;
    EaseBounceOut* clone() const override;
    EaseBounce* reverse() const override;
};

class EaseBounceInOut : public EaseBounce {
public:
    static EaseBounceInOut* create(ActionInterval* action);
    float ease(float t) const override;
    EaseBounceInOut* clone() const override;
    EaseBounceInOut* reverse() const override;
};

/// Back easings pull back before moving (In) or overshoot the end (Out).
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    float ease(float t) const override;
    EaseBackIn* clone() const override;
    ActionEase* reverse() const override;
};

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    float ease(float t) const override;
    EaseBackOut* clone() const override;
    ActionEase* reverse() const override;
};

class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);
    float ease(float t) const override;
    EaseBackInOut* clone() const override;
    EaseBackInOut* reverse() const override;
};

}  // namespace engine
