#pragma once
// The game's application object as the executable starts it, and the running scene's script name.

#include "engine/app/Application.h"

#include <memory>
#include <string>

std::unique_ptr<engine::Application> createGameApplication();

/// The running scene as scripts name it ("room", "game 3"), or "" when none runs.
std::string runningSceneName();
