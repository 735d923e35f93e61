/*
 * Picks the asset and data folders, letting a path from the command line win over a searched or
 * system default. The data folder is created when absent, while a missing asset pack is only
 * logged, so start-up goes on either way.
 */
#include "Folders.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string executableDir() {
    char* base = SDL_GetBasePath();
    std::string dir = base ? base : "./";
    // The text was copied into dir above, so SDL's buffer can go; SDL_free accepts null.
    SDL_free(base);
    return dir;
}

std::string findAssets() {
    const fs::path here = executableDir();
    for (const fs::path& candidate : {here / "assets", here / ".." / "share" / "pomelin" / "assets"}) {
        // With an error code passed in, an absent or unreadable candidate counts as no directory
        // instead of throwing.
        std::error_code error;
        if (fs::is_directory(candidate, error)) return fs::weakly_canonical(candidate, error).string();
    }
    // Neither place exists: the first is returned so the log can name a path.
    return (here / "assets").string();
}

std::string userDataDir() {
    char* pref = SDL_GetPrefPath("Kavro", "Pomelin");
    std::string dir = pref ? pref : "./pomelin-data/";
    SDL_free(pref);
    return dir;
}

}  // namespace

Folders resolveFolders(const LaunchOptions& options) {
    Folders folders;
    folders.assets = options.assetDir.empty() ? findAssets() : options.assetDir;
    folders.data = options.dataDir.empty() ? userDataDir() : options.dataDir;
    std::error_code error;
    fs::create_directories(folders.data, error);
    if (error) engine::log("cannot create the data folder \"%s\": %s", folders.data.c_str(), error.message().c_str());
    if (!fs::is_directory(folders.assets, error)) {
        engine::log("the asset pack \"%s\" is missing: pictures, fonts and sounds will be absent",
                    folders.assets.c_str());
    }
    return folders;
}
