// The limbs swing on their own; they hold still while the player drags an item to the pet.

#include "game/room/HelloWorldLimbs.h"
#include "game/room/HelloWorld.h"

#include "engine/actions/Actions.h"

namespace petLimbs {

void swingForever(engine::Node* node, float degrees, float seconds) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::RotateTo::create(seconds, degrees), engine::RotateTo::create(seconds, -degrees))));
}

}  // namespace petLimbs

void HelloWorld::animationPomelin(bool run) {
    for (engine::Node* limb : {static_cast<engine::Node*>(leftHandNode), static_cast<engine::Node*>(rightHandNode),
                               static_cast<engine::Node*>(leftShoe), static_cast<engine::Node*>(rightShoe)}) {
        if (!limb) continue;
        if (run)
            limb->resumeSchedulerAndActions();
        else
            limb->pauseSchedulerAndActions();
    }
}
