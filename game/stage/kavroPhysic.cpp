/*
 * Turns the sprite in half-turn flips, after a random first wait that can put sprites out of step.
 */
#include "game/stage/kavroPhysic.h"

#include "game/services/Kavro.h"

kavroPhysic::kavroPhysic() : waitTicks(Kavro::randomKavro(0, 60)) {}

kavroPhysic* kavroPhysic::create(const char* file) {
    if (!file) return nullptr;
    return engine::createObject<kavroPhysic>(std::string(file));
}

void kavroPhysic::startLoop() {
    if (Kavro::randomKavro(0, 100) <= 50) angle = 180;
    // Clearing comes first; afterwards it would also remove the new loop.
    stopAllActions();
    unscheduleAllSelectors();
    schedule(
        "loop", [this](float dt) { loop(dt); }, 0.01f);
}

void kavroPhysic::loop(float) {
    if (loopStopped) return;
    if (waitTicks > 0) {
        --waitTicks;
        return;
    }
    if (!getB2Body()) return;
    if (angle > 359) angle -= 360;
    angle += kTurnStep;
    setRotation(static_cast<float>(angle));
    // Steps of 3 from 0 or 180 land exactly on 180 and 360.
    if (angle % 180 == 0) waitTicks = kRestTicks;
}
