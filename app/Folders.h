#pragma once
// Where the executable finds its asset pack and keeps the player's data.

#include "LaunchOptions.h"

#include <string>

struct Folders {
    std::string assets;  // the asset pack root
    std::string data;    // settings store, logs, photos
};

/// The asset pack: --assets, else "assets" next to the executable, else the installed
/// "../share/pomelin/assets". The data folder: --data-dir, else the user's data directory. Creates
/// the data folder. Logs what it chose.
Folders resolveFolders(const LaunchOptions& options);
