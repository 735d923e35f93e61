#pragma once
// Colour tint over time, channel by channel, from the colour the node has when the action starts.

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    static TintTo* create(float duration, Color3B color);
    bool init(float duration, Color3B color);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;
    /// A "to" action has no reverse: nullptr, with a log line.
    TintTo* reverse() const override;

private:
    Color3B to_;
    Color3B from_;
};

/// Adds signed deltas to each channel; results stay within 0..255.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int deltaRed, int deltaGreen, int deltaBlue);
    bool init(float duration, int deltaRed, int deltaGreen, int deltaBlue);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintBy* clone() const override;
    TintBy* reverse() const override;

private:
    int deltaR_ = 0, deltaG_ = 0, deltaB_ = 0;
    Color3B from_;
};

}  // namespace engine
