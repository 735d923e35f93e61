/*
 * Carries the stage's pause down to the nodes below gameScreen by walking that tree.
 */
#include "game/games/shared/ContentPause.h"

#include "engine/nodes/Node.h"
#include "game/stage/kavro_stage.h"

void ContentPause::follow(const kavro_stage& stage) {
    // The pause screen exists exactly while its resume button does.
    const bool paused = stage.resumeButton != nullptr;
    // Acts when the state flips, so repeated calls are harmless; nodes added during a pause are
    // not reached.
    if (paused == holding_) return;
    holding_ = paused;
    setBelowPaused(stage.gameScreen.get(), paused);
}

void ContentPause::setBelowPaused(engine::Node* root, bool paused) {
    if (!root) return;
    for (engine::Node* child : root->getChildren()) {
        if (paused)
            child->pauseSchedulerAndActions();
        else
            child->resumeSchedulerAndActions();
        setBelowPaused(child, paused);
    }
}
