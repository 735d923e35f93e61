/*
 * Asks the director for its running scene on each call, so a scene change takes effect at once.
 */
#include "engine/automation/DesignSpace.h"

#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"

namespace engine::automation {

DesignSpace designSpace() {
    const Scene* scene = Director::getInstance()->getRunningScene();
    return scene ? scene->getDesignSpace() : DesignSpace{};
}

}  // namespace engine::automation
