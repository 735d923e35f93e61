#pragma once
// GameApp: the game's application object. It starts the pet room as the first and home scene, and
// when the app comes back from the background the room catches up with the time spent away.
// There is no exit hook: every change to the record is saved when it is made.

#include "engine/app/Application.h"

class GameApp : public engine::Application {
public:
    /// Frame interval 1/60 s, the room as the first scene.
    bool applicationDidFinishLaunching() override;
    /// Stops drawing and scheduling, pauses the music, stops every sound effect.
    void applicationDidEnterBackground() override;
    /// Restarts drawing; the room (when it is the running scene) re-applies the needs clock 1 s
    /// later; the music resumes.
    void applicationWillEnterForeground() override;
};
