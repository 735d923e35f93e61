// Start-up as a whole process, from exec until the first frame of the first scene is drawn and
// presented, as a window shows it: a process that starts the game as the executable does (the first
// screen's pictures decoding while the renderer opens, the launch, one frame) on the headless
// renderer and presents that frame, its pixels finished. Against the floor of decoding just the
// image files that first frame shows, and the platform alone: a process that only opens the same
// headless renderer and presents one empty frame. The headless game executable with an empty
// script is timed too: it draws its first frame but, with nobody looking, never rasterizes it.
// Peak memory of the processes is reported. The file cache is warm: every run reads the same files.

#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/render/ImagePreloader.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/SettingsStore.h"
#include "game/app/GameApp.h"
#include "host/DesktopHost.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

extern char** environ;

namespace {

const std::string kWork = (std::filesystem::temp_directory_path() / "pomelin-bench-startup").string();

std::string writeFile(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(kWork);
    const std::string path = kWork + "/" + name;
    std::ofstream(path) << text;
    return path;
}

double runProcess(std::vector<std::string> args);

/// Runs the game headless with the script; the wall time in seconds, or a negative on failure.
double runGame(const std::string& script) {
    const std::string binary = std::string(POMELIN_BENCH_BINARY_DIR) + "/pomelin";
    const std::string data = kWork + "/data";
    return runProcess({binary, "--headless", "--script", script, "--data-dir", data, "--assets", POMELIN_BENCH_ASSETS,
                       "--seed", "1"});
}

std::string selfPath;

/// What a process costs that only opens the headless renderer and shows one empty frame.
int platformFloorMain() {
    engine::Renderer renderer;
    if (!renderer.openHeadless(480, 860)) return 1;
    renderer.beginFrame();
    renderer.endFrame();
    renderer.present();
    renderer.close();
    SDL_Quit();
    return 0;
}

/// The game's start as the executable makes it, on the headless renderer, its first frame presented
/// and finished (one pixel read back).
int gameStartMain() {
    const std::string data = kWork + "/data";
    engine::FileUtils::setAssetRoot(POMELIN_BENCH_ASSETS);
    engine::SettingsStore::setDefaultPath(data + "/settings.db");
    engine::AudioEngine::useRecordingBackend();
    host::installDesktopHost({data, true, {}});
    const std::string imageList = data + "/startup-images.txt";
    engine::Renderer renderer;
    {
        engine::ImagePreloader preloader;
        preloader.start(engine::readImageList(imageList));
        if (!renderer.openHeadless(480, 860)) return 1;
        preloader.finish();
    }
    engine::Director* director = engine::Director::getInstance();
    director->setRenderer(&renderer);
    GameApp app;
    if (!app.applicationDidFinishLaunching()) return 1;
    director->stepFrame();
    renderer.present();
    SDL_Rect one{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer.sdlRenderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    engine::writeImageList(imageList, engine::TextureCache::getInstance()->imagePaths());
    director->reset();
    engine::SettingsStore::resetInstance();
    renderer.close();
    SDL_Quit();
    return 0;
}

double runProcess(std::vector<std::string> args) {
    const std::string binary = args.front();
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, binary.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

void collectImages(const nlohmann::json& node, std::set<std::string>& images) {
    if (node.contains("image") && node["visible"].get<bool>() && !node["image"].get<std::string>().empty()) {
        images.insert(node["image"].get<std::string>());
    }
    for (const auto& child : node["children"]) collectImages(child, images);
}

/// The image files of the first frame, read from a dump the game writes of it.
std::vector<std::string> firstFrameImages() {
    const std::string dump = kWork + "/first-frame.json";
    if (runGame(writeFile("dump.pomelin", "dump " + dump + "\n")) < 0) return {};
    std::ifstream in(dump);
    nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    std::set<std::string> images;
    if (!tree.is_discarded()) collectImages(tree["root"], images);
    return {images.begin(), images.end()};
}

void BM_StartupToFirstFramePresented(benchmark::State& state) {
    for (auto _ : state) {
        double seconds = runProcess({selfPath, "--game-start"});
        if (seconds < 0) {
            state.SkipWithError("the game did not start");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_HeadlessExecutableToFirstFrame(benchmark::State& state) {
    const std::string script = writeFile("empty.pomelin", "# launch, draw the first frame, leave\n");
    for (auto _ : state) {
        double seconds = runGame(script);
        if (seconds < 0) {
            state.SkipWithError("the game did not start");
            return;
        }
        state.SetIterationTime(seconds);
    }
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["peak_memory_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_PlatformFloor(benchmark::State& state) {
    for (auto _ : state) {
        double seconds = runProcess({selfPath, "--platform-floor"});
        if (seconds < 0) {
            state.SkipWithError("the renderer did not open");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_DecodeFirstFrameImages(benchmark::State& state) {
    static const std::vector<std::string> images = firstFrameImages();
    if (images.empty()) {
        state.SkipWithError("no first frame to read");
        return;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    for (auto _ : state) {
        for (const std::string& image : images) {
            SDL_Surface* surface = IMG_Load((std::string(POMELIN_BENCH_ASSETS) + "/" + image).c_str());
            benchmark::DoNotOptimize(surface);
            SDL_FreeSurface(surface);
        }
    }
    state.counters["images"] = static_cast<double>(images.size());
}

}  // namespace

BENCHMARK(BM_StartupToFirstFramePresented)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_HeadlessExecutableToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_PlatformFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_DecodeFirstFrameImages)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--platform-floor") return platformFloorMain();
    if (argc > 1 && std::string(argv[1]) == "--game-start") return gameStartMain();
    selfPath = std::filesystem::canonical("/proc/self/exe").string();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
