#include "GameStartup.h"

#include "Composition.h"
#include "Folders.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/ImagePreloader.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/SettingsStore.h"
#include "game/services/PhotoFiles.h"
#include "host/DesktopHost.h"

#include <SDL.h>

#include <cstdio>

namespace {

/// The pictures the first screen showed last time: they decode while the renderer opens.
std::string startupImageList(const std::string& dataDir) { return dataDir + "/startup-images.txt"; }

}  // namespace

std::string prepareServices(const LaunchOptions& options) {
    engine::Log::setEcho(options.verboseLog);
    Folders folders = resolveFolders(options);
    engine::FileUtils::setAssetRoot(folders.assets);
    engine::SettingsStore::setDefaultPath(folders.data + "/settings.db");
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->setClock([] { return engine::Director::getInstance()->getTotalTime(); });
    if (!options.script.empty()) audio->setCallLog(true);  // a script may ask what sounded since the start
    host::installDesktopHost({folders.data, options.headless, options.clockMinute});
    composeGame(options);
    return folders.data;
}

void shutDown(engine::Renderer& renderer) {
    photoFiles::finishWrites();  // a photo being written is finished and the host told
    engine::Director::getInstance()->reset();
    engine::SettingsStore::resetInstance();
    engine::AudioEngine::resetInstance();
    renderer.close();
    SDL_Quit();
}

bool startGame(engine::Application& app, engine::Renderer& renderer, const LaunchOptions& options,
               const std::string& dataDir) {
    // A failure is one line on stderr, naming the script (line 0) when there is one.
    const std::string who = options.script.empty() ? std::string("pomelin") : options.script + ":0";
    engine::ImagePreloader preloader;
    preloader.start(engine::readImageList(startupImageList(dataDir)));
    const bool open = options.headless
                          ? renderer.openHeadless(options.windowWidth, options.windowHeight)
                          : renderer.openWindow(gameWindow::kTitle, options.windowWidth, options.windowHeight);
    preloader.finish();
    if (!open) {
        std::fprintf(stderr, "%s: cannot open the %s: %s\n", who.c_str(),
                     options.headless ? "offscreen renderer" : "game window", SDL_GetError());
        return false;
    }
    engine::Director::getInstance()->setRenderer(&renderer);
    if (!app.applicationDidFinishLaunching()) {
        std::fprintf(stderr, "%s: the game failed to launch\n", who.c_str());
        return false;
    }
    engine::Director::getInstance()->stepFrame();  // the first scene enters and is drawn
    if (!options.headless) renderer.present();
    engine::writeImageList(startupImageList(dataDir), engine::TextureCache::getInstance()->imagePaths());
    return true;
}
