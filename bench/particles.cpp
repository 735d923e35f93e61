// The cost of the particle systems the game shows: updating a full preset for one frame, and
// updating plus drawing it headless (one batched draw call per system).
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/particles/ParticlePresets.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include "support/HeadlessRenderer.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

/// A system filled to its steady state.
template <class Preset>
RefPtr<ParticleSystem> warmed() {
    RefPtr<ParticleSystem> system = Preset::create();
    // The seed is set before the first update, so the random choices made during the warm-up do
    // not differ from run to run.
    system->setRandomSeed(1);
    // 300 steps of 1/60 s, five simulated seconds, run before the caller's timed loop so that
    // filling the system is not measured.
    for (int i = 0; i < 60 * 5; ++i) system->update(1.0f / 60);
    return system;
}

template <class Preset>
void BM_UpdatePreset(benchmark::State& state) {
    Director::getInstance()->reset();
    RefPtr<ParticleSystem> system = warmed<Preset>();
    for (auto _ : state) system->update(1.0f / 60);
    // Read after the loop, so it is the count left by the last step, not an average.
    state.counters["particles"] = system->getParticleCount();
    Director::getInstance()->reset();
}
BENCHMARK_TEMPLATE(BM_UpdatePreset, ParticleFireworks);
BENCHMARK_TEMPLATE(BM_UpdatePreset, ParticleFire);
BENCHMARK_TEMPLATE(BM_UpdatePreset, ParticleSnow);

void BM_UpdateAndDrawFireworks(benchmark::State& state) {
    Renderer& renderer = testing_support::sharedHeadlessRenderer(480, 800);
    // Checked before any texture or system is made, so the early return has nothing to clean up.
    if (!renderer.isOpen()) {
        state.SkipWithError("no headless renderer");
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    // Opaque white in every pixel, so the texture adds no colour or transparency of its own.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    RefPtr<Texture> texture = Texture::createWithSurface(surface);
    SDL_FreeSurface(surface);
    RefPtr<ParticleSystem> system = warmed<ParticleFireworks>();
    system->setTexture(texture);
    // The step, the draw and the present are all timed. The visit has to fall between beginFrame
    // and endFrame, and no pixel is read back here.
    for (auto _ : state) {
        system->update(1.0f / 60);
        renderer.beginFrame();
        system->visit(renderer, AffineTransform::identity());
        renderer.endFrame();
        renderer.present();
    }
    state.counters["particles"] = system->getParticleCount();
    state.counters["draw_calls"] = renderer.lastFrameDrawCalls();
    // Drops this function's reference to the system before the director is reset; the texture
    // reference lasts until the function returns.
    system.reset();
    Director::getInstance()->reset();
}
BENCHMARK(BM_UpdateAndDrawFireworks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
