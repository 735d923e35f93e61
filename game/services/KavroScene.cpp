// Kavro's scene changes: the running scene is always replaced, never pushed, and the sound effects
// of the scene that leaves are stopped first.

#include "game/services/Kavro.h"

#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/transitions/MakeTransition.h"

void Kavro::changeScene(engine::Scene* scene) {
    stopAllSounds();
    if (scene) engine::Director::getInstance()->replaceScene(scene);
}

void Kavro::changeScene(engine::Scene* scene, int transition, float seconds) {
    stopAllSounds();
    if (!scene || transition < 0 || transition >= kTransitionCount) return;
    if (engine::Scene* through = engine::makeTransition(transition, seconds, scene))
        engine::Director::getInstance()->replaceScene(through);
}

void Kavro::changeScene(engine::Scene* scene, int transition) { changeScene(scene, transition, 2.0f); }
