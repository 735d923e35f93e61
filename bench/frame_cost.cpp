// Frame cost of N sprites, headless: the engine's frame (scheduled update, scene walk, batching,
// present) against the floor, the same quads prepared beforehand and sent straight to SDL in one
// SDL_RenderGeometry call per texture. Both read back one pixel a frame, so the GPU's work is
// finished inside the measured time.

#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

using namespace engine;

namespace {

constexpr int kWidth = 480, kHeight = 800;
constexpr int kTextureSizes[4] = {32, 48, 64, 96};

Renderer& renderer() {
    static Renderer* shared = [] {
        auto* r = new Renderer();
        r->openHeadless(kWidth, kHeight);
        return r;
    }();
    return *shared;
}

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
        specs.push_back({i * 4 / count, unit(random) * kWidth, unit(random) * kHeight, 0.75f + unit(random) * 0.5f,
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

void BM_EngineFrame(benchmark::State& state) {
    Renderer& r = renderer();
    Director* director = Director::getInstance();
    director->reset();
    director->setRenderer(&r);
    auto tex = textures();
    Scene* scene = Scene::create();
    std::array<Node*, 4> layers{};
    for (int i = 0; i < 4; ++i) {
        layers[i] = Node::create();
        scene->addChild(layers[i]);
    }
    std::vector<Sprite*> sprites;
    for (const SpriteSpec& s : sceneSpecs(static_cast<int>(state.range(0)))) {
        Sprite* sprite = Sprite::createWithTexture(tex[s.texture].get());
        sprite->setPosition(s.x, s.y);
        sprite->setScale(s.scale);
        sprite->setRotation(s.rotation);
        sprite->setColor(s.tint);
        sprite->setOpacity(s.opacity);
        layers[s.texture]->addChild(sprite);
        sprites.push_back(sprite);
    }
    // The update: every sprite turns a little each frame.
    scene->schedule("spin", [&sprites](float dt) {
        for (Sprite* sprite : sprites) sprite->setRotation(sprite->getRotation() + 30 * dt);
    });
    director->runWithScene(scene);
    director->stepFrame();
    for (auto _ : state) {
        director->mainLoop(1.0f / 60.0f);
        r.present();
        finishFrame(r.sdlRenderer());
    }
    state.counters["draw_calls"] = r.lastFrameDrawCalls();
    state.counters["quads"] = r.lastFrameQuads();
    director->reset();
}

void BM_FloorFrame(benchmark::State& state) {
    Renderer& r = renderer();
    SDL_Renderer* sdl = r.sdlRenderer();
    auto tex = textures();
    std::array<std::vector<SDL_Vertex>, 4> vertices;
    std::array<std::vector<int>, 4> indices;
    for (const SpriteSpec& s : sceneSpecs(static_cast<int>(state.range(0)))) {
        float half = kTextureSizes[s.texture] * s.scale / 2;
        float radians = -s.rotation * 3.14159265f / 180;
        float cosine = std::cos(radians), sine = std::sin(radians);
        SDL_Color color{s.tint.r, s.tint.g, s.tint.b, s.opacity};
        const float corners[4][4] = {{-half, -half, 0, 1}, {half, -half, 1, 1}, {-half, half, 0, 0}, {half, half, 1, 0}};
        int base = static_cast<int>(vertices[s.texture].size());
        for (const auto& c : corners) {
            float wx = s.x + cosine * c[0] - sine * c[1], wy = s.y + sine * c[0] + cosine * c[1];
            vertices[s.texture].push_back({{wx, kHeight - wy}, color, {c[2], c[3]}});
        }
        indices[s.texture].insert(indices[s.texture].end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    }
    std::array<SDL_Texture*, 4> gpu{};
    for (int i = 0; i < 4; ++i) {
        gpu[i] = tex[i]->sdlTexture(sdl);
        SDL_SetTextureBlendMode(gpu[i], SDL_BLENDMODE_BLEND);
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (int i = 0; i < 4; ++i)
            if (!vertices[i].empty())
                SDL_RenderGeometry(sdl, gpu[i], vertices[i].data(), static_cast<int>(vertices[i].size()),
                                   indices[i].data(), static_cast<int>(indices[i].size()));
        SDL_RenderPresent(sdl);
        finishFrame(sdl);
    }
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorFrame)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
