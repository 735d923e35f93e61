// Frame cost of each kind of transition at mid-progress, headless at 480 x 800, against the frame
// of the plain scene it leaves: each scene holds a background and 200 small quads. A transition of
// 2 s is stepped 1 s in and then held there (the director paused: the scene is still drawn), so
// fades are half through, flips on edge, moves half in. The kinds that draw the outgoing scene into
// a texture every frame (tiles, page turn) pay for that and for their pieces. The plain frame and
// the transition's are timed in turn, round after round; each frame is presented and one pixel
// read back, so the rasterizer's work is inside the time.

#include "PairedRuns.h"

#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/transitions/MakeTransition.h"
#include "support/HeadlessRenderer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

using namespace engine;

namespace {

constexpr int kWidth = 480, kHeight = 800;
constexpr float kDuration = 2;
constexpr int kFramesTimed = 4;

Renderer& renderer() { return testing_support::sharedHeadlessRenderer(kWidth, kHeight); }

class Fill : public Node {
public:
    void draw(Renderer& r, const AffineTransform& t) override {
        Color3B c = getColor();
        Color4B v{c.r, c.g, c.b, 255};
        Size s = getContentSize();
        const QuadVertex quad[4] = {{t.apply({0, 0}), v},
                                    {t.apply({s.width, 0}), v},
                                    {t.apply({0, s.height}), v},
                                    {t.apply({s.width, s.height}), v}};
        r.addQuad(nullptr, BlendMode::Alpha, quad);
    }
};

Scene* busyScene(std::uint8_t shade) {
    Scene* scene = Scene::create();
    Fill* background = createObject<Fill>();
    background->setContentSize({kWidth, kHeight});
    background->setColor({shade, 40, 90});
    scene->addChild(background);
    for (int i = 0; i < 200; ++i) {
        Fill* dot = createObject<Fill>();
        dot->setContentSize({20, 20});
        dot->setColor({static_cast<std::uint8_t>(i), shade, 200});
        dot->setPosition(static_cast<float>(i * 37 % kWidth), static_cast<float>(i * 53 % kHeight));
        scene->addChild(dot);
    }
    return scene;
}

/// The plain scene (kind -1) or a transition of the kind held at mid-progress, running.
void holdScene(int kind) {
    Director* director = Director::getInstance();
    director->reset();
    director->setRenderer(&renderer());
    director->runWithScene(busyScene(200));
    director->stepFrame();
    if (kind >= 0) {
        director->replaceScene(makeTransition(kind, kDuration, busyScene(20)));
        for (int i = 0; i < 60; ++i) director->stepFrame();  // 1 s of the 2
    }
    director->pause();
}

void frames() {
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    for (int i = 0; i < kFramesTimed; ++i) {
        Director::getInstance()->stepFrame();
        renderer().present();
        SDL_RenderReadPixels(renderer().sdlRenderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
    }
}

void BM_TransitionOverPlain(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    bench_support::PairedRuns runs;
    runs.add("plain", [] { frames(); });
    runs.add("transition", [] { frames(); });
    int quads = 0, drawCalls = 0;
    for (auto _ : state) {
        // Each contender's scene is set up outside its timed frames.
        state.PauseTiming();
        holdScene(-1);
        state.ResumeTiming();
        double seconds = 0;
        seconds += runs.roundOf(0);
        state.PauseTiming();
        holdScene(kind);
        state.ResumeTiming();
        seconds += runs.roundOf(1);
        quads = renderer().lastFrameQuads();
        drawCalls = renderer().lastFrameDrawCalls();
        state.SetIterationTime(seconds / (2 * kFramesTimed));
    }
    runs.report(state, kFramesTimed);  // times per frame
    state.counters["quads"] = quads;
    state.counters["drawCalls"] = drawCalls;
    Director::getInstance()->reset();
    Director::getInstance()->setRenderer(nullptr);
}
BENCHMARK(BM_TransitionOverPlain)
    ->DenseRange(0, kTransitionKinds - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
