#pragma once
// A physics-driven sprite (its position and rotation follow its body) with a flip loop: it turns
// half a turn, 3 degrees a tick, rests 120 ticks, and turns again; the body turns with it.

#include "engine/physics/PhysicsSprite.h"

#include <string>

class kavroPhysic : public engine::PhysicsSprite {
public:
    /// nullptr when the image cannot be loaded.
    static kavroPhysic* create(const char* file);
    std::string className() const override { return "kavroPhysic"; }

    /// Starts upside down half of the time, drops every action and call, then ticks every 0.01 s.
    void startLoop();
    /// One tick of the flip loop.
    void loop(float dt);

    /// The loop does nothing while set.
    bool loopStopped = false;
    /// Marks a sprite on its way out (for games).
    bool removing = false;
    /// Degrees.
    int angle = 0;
    /// Ticks to rest before turning further.
    int waitTicks = 0;

    static constexpr int kTurnStep = 3;
    static constexpr int kRestTicks = 120;

protected:
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
    kavroPhysic();
};
