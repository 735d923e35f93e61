#pragma once
// The game's application object as the executable starts it, and the running scene's script name.

#include "LaunchOptions.h"

#include "engine/app/Application.h"

#include <memory>
#include <string>

/// dataDir: where the game keeps its photos and logs.
std::unique_ptr<engine::Application> createGameApplication(const LaunchOptions& options, const std::string& dataDir);

/// The running scene as scripts name it ("room", "game 3"), or "" when none runs.
std::string runningSceneName();
