// Construction of the stage and the design-space mapping it gives automation scripts.

#include "game/stage/kavro_stage.h"

#include "engine/base/Log.h"
#include "engine/nodes/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/record/RecordSlots.h"
#include "game/services/Kavro.h"
#include "game/stage/StageRandom.h"

namespace {
/// The last index the record's slot map names.
}  // namespace

kavro_stage::kavro_stage() {
    designWidth = 480;
    designHeight = 800;
    stageRandom::seedWithClock();
    addStage();
    staScale(480, 800);
    overlayMode = false;
    buttonAnimOff = false;
    particlesOff = true;
    popupShown = false;
    gameButtons.clear();
    overlayButtons.clear();
    scoreSuffix = "";
    coinRate = 1.0f;
    engine::log("enum end %d", recordSlot::lastTransientSlot);
    Kavro::cacheSound("sound/sfxPause.mp3");
    Kavro::cacheSound("sound/sfxAchievement.mp3");
    Kavro::cacheSound("sound/sfxLevelup.mp3");
}

kavro_stage::~kavro_stage() {
    // Bodies go before the sprites bound to them; the world unbinds its sprites as it dies.
    groundBody = nullptr;
    world.reset();
}

void kavro_stage::onEnter() {
    engine::Layer::onEnter();
    installDesignSpace();
}

void kavro_stage::installDesignSpace() {
    const float sx = stageScaleX > 0 ? stageScaleX : 1.0f;
    const float sy = stageScaleY > 0 ? stageScaleY : 1.0f;
    engine::Node* root = this;
    while (root->getParent()) root = root->getParent();
    if (auto* scene = dynamic_cast<engine::Scene*>(root)) scene->setDesignSpace({sx, sy});
}
