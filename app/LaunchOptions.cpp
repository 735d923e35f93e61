#include "LaunchOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <climits>
#include <cstdio>
#include <filesystem>

namespace {

/// A whole decimal number in [min, max], nothing before or after it; no wrapping, no clamping.
template <typename Integer>
bool parseWhole(std::string_view text, Integer min, Integer max, Integer& value) {
    Integer parsed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || parsed < min || parsed > max) return false;
    value = parsed;
    return true;
}

bool parseWindowSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!parseWhole<int>(std::string_view(text).substr(0, x), 64, 8192, w)) return false;
    if (!parseWhole<int>(std::string_view(text).substr(x + 1), 64, 8192, h)) return false;
    width = w;
    height = h;
    return true;
}

int refuse(const char* option, const char* expected, const std::string& given) {
    std::fprintf(stderr, "%s: expected %s, got '%s'\n", option, expected, given.c_str());
    return 2;
}

}  // namespace

std::optional<int> parseLaunchOptions(int argc, char** argv, LaunchOptions& options) {
    CLI::App app{"Pomelin: look after a baby pet in its house of five rooms."};
    // Numbers are taken as text and checked here, so an out-of-range value is refused rather than
    // wrapped or clamped.
    std::string window;
    std::string seedText;
    std::string clockText;
    app.add_flag("--headless", options.headless, "No window and no display; play --script offscreen");
    app.add_option("--script", options.script, "Automation script to play")->check(CLI::ExistingFile);
    app.add_option("--data-dir", options.dataDir, "Where the settings store, logs and photos live");
    app.add_option("--assets", options.assetDir, "The asset pack folder (default: assets next to the executable)")
        ->check(CLI::ExistingDirectory);
    auto* seedOption =
        app.add_option("--seed", seedText, "Seed for the game's random numbers, applied after the game's own seeding");
    app.add_option("--window", window, "Window size in points, WxH (default 480x860)");
    auto* clockOption = app.add_option("--clock-minute", clockText, "The host's minute count at start");
    app.add_flag("--exit", options.exitAfterScript, "Close the window when the script has run");
    app.add_flag("--log", options.verboseLog, "Echo the diagnostic log to stderr");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help and --version leave with 0; every refused argument with the same status 2.
        return app.exit(error) == 0 ? 0 : 2;
    }
    if (!window.empty() && !parseWindowSize(window, options.windowWidth, options.windowHeight)) {
        return refuse("--window", "WxH between 64 and 8192", window);
    }
    // The seed is a 32-bit number (what the game's own seeding uses); the minute count is what the
    // script's "clock minute" accepts.
    // (long long: a long has only 32 bits on 32-bit targets such as WebAssembly.)
    long long seed = 0;
    if (*seedOption && !parseWhole<long long>(seedText, 0, UINT32_MAX, seed)) {
        return refuse("--seed", "a whole number from 0 to 4294967295", seedText);
    }
    int clockMinute = 0;
    if (*clockOption && !parseWhole<int>(clockText, INT_MIN, INT_MAX, clockMinute)) {
        return refuse("--clock-minute", "a whole number from -2147483648 to 2147483647", clockText);
    }
    if (options.headless && options.script.empty()) {
        std::fprintf(stderr, "--headless needs --script FILE\n");
        return 2;
    }
    if (*seedOption) options.seed = seed;
    if (*clockOption) options.clockMinute = clockMinute;
    return std::nullopt;
}
