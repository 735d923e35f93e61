#pragma once
// Starting and stopping the game in this process, as the executable does it: the services pointed
// at the folders, the desktop host installed, the game composed, the renderer opened and the first
// scene drawn. Tools that drive the real game (the monkey) start it through these as well.

#include "LaunchOptions.h"

#include <string>

namespace engine {
class Application;
class Renderer;
}  // namespace engine

/// The log, the folders, the settings store's path, the audio clock, the desktop host and the
/// game's composition. Returns the data folder.
std::string prepareServices(const LaunchOptions& options);

/// Opens the renderer with the first screen's pictures decoding meanwhile, launches the game and
/// draws its first frame. False (with the reason on stderr) when it cannot.
bool startGame(engine::Application& app, engine::Renderer& renderer, const LaunchOptions& options,
               const std::string& dataDir);

/// Drops the scenes, closes the settings store, the audio and the renderer, and quits SDL.
void shutDown(engine::Renderer& renderer);
