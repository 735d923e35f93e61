#pragma once
// The command line of the executable: the game window by default, or the headless automation mode.

#include "GameWindow.h"

#include <optional>
#include <string>

struct LaunchOptions {
    bool headless = false;
    std::string script;    // empty: no script
    std::string dataDir;   // empty: the user's data directory
    std::string assetDir;  // empty: next to the executable
    std::optional<long> seed;
    int windowWidth = gameWindow::kWidthPoints;
    int windowHeight = gameWindow::kHeightPoints;
    std::optional<long long> clockMinute;
    bool exitAfterScript = false;
    bool verboseLog = false;
};

/// Parses argv. On --help or a bad argument it prints to stdout/stderr and returns the exit code
/// to leave with; otherwise it fills options and returns nothing.
std::optional<int> parseLaunchOptions(int argc, char** argv, LaunchOptions& options);
