// The whole game on a damaged asset pack: every picture, font and sound cut in half or emptied. The
// room and every mini-game must still start, take touches and the back key, and end the script
// normally, each damaged file costing only its own look or sound.

#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

enum class Cut { Half, Empty };

/// A copy of the test pack with every .png, .fnt and .mp3 cut.
std::string damagedPack(const std::string& dir, Cut cut) {
    const fs::path pack = fs::path(dir) / "assets";
    fs::copy(testing_support::assetDir(), pack, fs::copy_options::recursive);
    for (const auto& entry : fs::recursive_directory_iterator(pack)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".png" && extension != ".fnt" && extension != ".mp3")) continue;
        fs::resize_file(entry.path(), cut == Cut::Half ? entry.file_size() / 2 : 0);
    }
    return pack.string();
}

/// The room, then every mini-game through its scene command, each tapped and given the back key.
std::string everySceneScript() {
    std::string script = "scene room\nframes 10\ntap 240 430\nframes 30\n";
    for (int game = 1; game <= 12; ++game) {
        script += "scene game " + std::to_string(game) +
                  "\nframes 30\ntap 240 430\nframes 30\ntap 120 700\nframes 30\nkey back\nframes 30\n";
    }
    return script;
}

int runGame(const std::string& assets, const std::string& script, const std::string& data, std::string& output) {
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + testing_support::binaryDir() +
                                "/pomelin' --headless --seed 1 --assets '" + assets + "' --script '" + script +
                                "' --data-dir '" + data + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int raw = pclose(pipe);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

}  // namespace

TEST(DamagedPack, EverySceneRunsOnAPackWhoseFilesAreCutInHalfOrEmptied) {
    for (Cut cut : {Cut::Half, Cut::Empty}) {
        const std::string name = cut == Cut::Half ? "half" : "empty";
        SCOPED_TRACE(name);
        const std::string dir = testing_support::freshTempDir("damaged_pack_" + name);
        const std::string script = dir + "/every_scene.pomelin";
        std::ofstream(script) << everySceneScript();
        std::string output;
        EXPECT_EQ(runGame(damagedPack(dir, cut), script, dir + "/data", output), 0) << output.substr(0, 4000);
        fs::remove_all(dir + "/assets");
    }
}
