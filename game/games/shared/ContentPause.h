#pragma once
// Keeps a game's pieces still while the stage's pause screen is up.
//
// The stage pauses its direct children and the scene layer's own calls; a game's pieces hang deeper,
// under gameScreen, so their moves and their own timers would go on behind the pause screen. A game
// calls follow() after every touch and back key the stage may have turned into a pause or a resume:
// whichever way the pause ends (the resume button or the back key), the pieces move again.

namespace engine {
class Node;
}

class kavro_stage;

class ContentPause {
public:
    /// Pauses everything under the stage's gameScreen while its pause screen is up, and resumes it
    /// once the pause screen is gone.
    void follow(const kavro_stage& stage);
    bool holding() const { return holding_; }

    /// Pauses or resumes the calls and actions of every node below root (not root itself).
    static void setBelowPaused(engine::Node* root, bool paused);

private:
    bool holding_ = false;
};
