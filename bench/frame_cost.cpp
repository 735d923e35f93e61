// Frame cost of N sprites, headless: the engine's frame (scheduled update, scene walk, batching,
// present) against the floor, the same quads prepared beforehand and sent straight to SDL in one
// SDL_RenderGeometry call per texture. Both read back one pixel a frame, so the GPU's work is
// finished inside the measured time.

#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include "support/HeadlessRenderer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

using namespace engine;

namespace {

constexpr int kWidth = 480, kHeight = 800;
constexpr int kTextureSizes[4] = {32, 48, 64, 96};

Renderer& renderer() { return testing_support::sharedHeadlessRenderer(kWidth, kHeight); }

/// A soft disc with a colour ramp: alpha edges so blending does real work.
Texture* makeTexture(int size, int variant) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            auto* px = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
            float dx = (x + 0.5f) / size - 0.5f, dy = (y + 0.5f) / size - 0.5f;
            float edge = std::clamp((0.5f - std::sqrt(dx * dx + dy * dy)) * 8, 0.0f, 1.0f);
            px[0] = static_cast<Uint8>(255 * x / size);
            px[1] = static_cast<Uint8>(255 * y / size);
            px[2] = static_cast<Uint8>(64 * variant);
            px[3] = static_cast<Uint8>(255 * edge);
        }
    Texture* texture = Texture::createWithSurface(surface, "bench" + std::to_string(variant));
    SDL_FreeSurface(surface);
    return texture;
}

struct SpriteSpec {
    int texture;
    float x, y, scale, rotation;
    Color3B tint;
    std::uint8_t opacity;
};

/// The same N sprites for both benchmarks, grouped by texture as a scene's layers would be.
std::vector<SpriteSpec> sceneSpecs(int count) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<SpriteSpec> specs;
    for (int i = 0; i < count; ++i) {
        specs.push_back(
            {i * 4 / count,
             unit(random) * kWidth,
             unit(random) * kHeight,
             0.75f + unit(random) * 0.5f,
             unit(random) * 360,
             {static_cast<std::uint8_t>(128 + random() % 128), static_cast<std::uint8_t>(128 + random() % 128),
              static_cast<std::uint8_t>(128 + random() % 128)},
             static_cast<std::uint8_t>(160 + random() % 96)});
    }
    return specs;
}

/// Waits for the GPU: one pixel read back.
void finishFrame(SDL_Renderer* sdl) {
    SDL_Rect one{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
}

std::array<RefPtr<Texture>, 4> textures() {
    std::array<RefPtr<Texture>, 4> result;
    for (int i = 0; i < 4; ++i) result[i] = makeTexture(kTextureSizes[i], i);
    return result;
}

/// The engine's frame: a scene of sprites in four layers (one per texture) that turn a little
/// every frame, run by the director, presented.
class EngineFrame {
public:
    explicit EngineFrame(int count) : textures_(textures()) {
        Director* director = Director::getInstance();
        director->reset();
        director->setRenderer(&renderer());
        Scene* scene = Scene::create();
        std::array<Node*, 4> layers{};
        for (Node*& layer : layers) {
            layer = Node::create();
            scene->addChild(layer);
        }
        for (const SpriteSpec& s : sceneSpecs(count)) {
            Sprite* sprite = Sprite::createWithTexture(textures_[s.texture].get());
            sprite->setPosition(s.x, s.y);
            sprite->setScale(s.scale);
            sprite->setRotation(s.rotation);
            sprite->setColor(s.tint);
            sprite->setOpacity(s.opacity);
            layers[s.texture]->addChild(sprite);
            sprites_.push_back(sprite);
        }
        scene->schedule("spin", [this](float dt) {
            for (Sprite* sprite : sprites_) sprite->setRotation(sprite->getRotation() + 30 * dt);
        });
        director->runWithScene(scene);
        director->stepFrame();
    }
    ~EngineFrame() { Director::getInstance()->reset(); }
    EngineFrame(const EngineFrame&) = delete;
    EngineFrame& operator=(const EngineFrame&) = delete;

    void run() {
        Director::getInstance()->mainLoop(1.0f / 60.0f);
        renderer().present();
        finishFrame(renderer().sdlRenderer());
    }

private:
    std::array<RefPtr<Texture>, 4> textures_;
    std::vector<Sprite*> sprites_;
};

/// The floor: the same quads, transformed and mapped to pixels beforehand, one
/// SDL_RenderGeometry call per texture.
class FloorFrame {
public:
    explicit FloorFrame(int count) : textures_(textures()) {
        SDL_Renderer* sdl = renderer().sdlRenderer();
        for (const SpriteSpec& s : sceneSpecs(count)) {
            float half = kTextureSizes[s.texture] * s.scale / 2;
            float radians = -s.rotation * 3.14159265f / 180;
            float cosine = std::cos(radians), sine = std::sin(radians);
            SDL_Color color{s.tint.r, s.tint.g, s.tint.b, s.opacity};
            const float corners[4][4] = {
                {-half, -half, 0, 1}, {half, -half, 1, 1}, {-half, half, 0, 0}, {half, half, 1, 0}};
            auto& vertices = vertices_[s.texture];
            int base = static_cast<int>(vertices.size());
            for (const auto& c : corners) {
                float wx = s.x + cosine * c[0] - sine * c[1], wy = s.y + sine * c[0] + cosine * c[1];
                vertices.push_back({{wx, kHeight - wy}, color, {c[2], c[3]}});
            }
            indices_[s.texture].insert(indices_[s.texture].end(),
                                       {base, base + 1, base + 2, base + 2, base + 1, base + 3});
        }
        for (int i = 0; i < 4; ++i) {
            gpu_[i] = textures_[i]->sdlTexture(sdl);
            SDL_SetTextureBlendMode(gpu_[i], SDL_BLENDMODE_BLEND);
        }
    }

    void run() {
        SDL_Renderer* sdl = renderer().sdlRenderer();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (int i = 0; i < 4; ++i)
            if (!vertices_[i].empty())
                SDL_RenderGeometry(sdl, gpu_[i], vertices_[i].data(), static_cast<int>(vertices_[i].size()),
                                   indices_[i].data(), static_cast<int>(indices_[i].size()));
        SDL_RenderPresent(sdl);
        finishFrame(sdl);
    }

private:
    std::array<RefPtr<Texture>, 4> textures_;
    std::array<std::vector<SDL_Vertex>, 4> vertices_;
    std::array<std::vector<int>, 4> indices_;
    std::array<SDL_Texture*, 4> gpu_{};
};

void BM_EngineFrame(benchmark::State& state) {
    EngineFrame frame(static_cast<int>(state.range(0)));
    for (auto _ : state) frame.run();
    state.counters["draw_calls"] = renderer().lastFrameDrawCalls();
    state.counters["quads"] = renderer().lastFrameQuads();
}

void BM_FloorFrame(benchmark::State& state) {
    FloorFrame frame(static_cast<int>(state.range(0)));
    for (auto _ : state) frame.run();
}

/// Engine and floor frames taken in turn, so both meet the same machine load; the counters give
/// each one's mean frame time and their ratio.
void BM_EngineOverFloor(benchmark::State& state) {
    EngineFrame engineFrame(static_cast<int>(state.range(0)));
    FloorFrame floorFrame(static_cast<int>(state.range(0)));
    using Clock = std::chrono::steady_clock;
    double engineSeconds = 0, floorSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        engineFrame.run();
        auto t1 = Clock::now();
        floorFrame.run();
        auto t2 = Clock::now();
        double engine = std::chrono::duration<double>(t1 - t0).count();
        double floor = std::chrono::duration<double>(t2 - t1).count();
        engineSeconds += engine;
        floorSeconds += floor;
        state.SetIterationTime(engine + floor);
    }
    double frames = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engineSeconds * 1000 / frames;
    state.counters["floor_ms"] = floorSeconds * 1000 / frames;
    state.counters["ratio"] = floorSeconds > 0 ? engineSeconds / floorSeconds : 0;
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorFrame)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineOverFloor)->Arg(100)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
