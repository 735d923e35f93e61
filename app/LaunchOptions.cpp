#include "LaunchOptions.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace {

bool parseWindowSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) return false;
    if (w < 64 || h < 64 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
}

}  // namespace

std::optional<int> parseLaunchOptions(int argc, char** argv, LaunchOptions& options) {
    CLI::App app{"Pomelin: look after a baby pet in its house of five rooms."};
    std::string window;
    long seed = 0;
    long long clockMinute = 0;
    app.add_flag("--headless", options.headless, "No window and no display; play --script offscreen");
    app.add_option("--script", options.script, "Automation script to play")->check(CLI::ExistingFile);
    app.add_option("--data-dir", options.dataDir, "Where the settings store, logs and photos live");
    app.add_option("--assets", options.assetDir, "The asset pack folder (default: assets next to the executable)");
    auto* seedOption = app.add_option("--seed", seed, "Seed for the game's random numbers, applied after the game's own seeding");
    app.add_option("--window", window, "Window size in points, WxH (default 480x860)");
    auto* clockOption = app.add_option("--clock-minute", clockMinute, "The host's minute count at start");
    app.add_flag("--exit", options.exitAfterScript, "Close the window when the script has run");
    app.add_flag("--log", options.verboseLog, "Echo the diagnostic log to stderr");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
    if (!window.empty() && !parseWindowSize(window, options.windowWidth, options.windowHeight)) {
        std::fprintf(stderr, "--window: expected WxH between 64 and 8192, got '%s'\n", window.c_str());
        return 2;
    }
    if (options.headless && options.script.empty()) {
        std::fprintf(stderr, "--headless needs --script FILE\n");
        return 2;
    }
    if (*seedOption) options.seed = seed;
    if (*clockOption) options.clockMinute = clockMinute;
    return std::nullopt;
}
