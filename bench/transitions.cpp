// Frame cost of a transition at 480 x 800, headless, against the frame of a plain scene: each
// scene holds a background and 200 small quads. The kinds that draw the outgoing scene into a
// texture every frame (tiles, page turn) pay for that and for their pieces. Each frame reads one
// pixel back so the GPU's work is inside the measured time.

#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/transitions/MakeTransition.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

using namespace engine;

namespace {

constexpr int kWidth = 480, kHeight = 800;

Renderer& renderer() {
    static Renderer* shared = [] {
        auto* r = new Renderer();
        r->openHeadless(kWidth, kHeight);
        return r;
    }();
    return *shared;
}

class Fill : public Node {
public:
    void draw(Renderer& r, const AffineTransform& t) override {
        Color3B c = getColor();
        Color4B v{c.r, c.g, c.b, 255};
        Size s = getContentSize();
        const QuadVertex quad[4] = {{t.apply({0, 0}), v}, {t.apply({s.width, 0}), v}, {t.apply({0, s.height}), v},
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

/// kind -1: no transition.
void BM_TransitionFrame(benchmark::State& state) {
    Director* director = Director::getInstance();
    director->reset();
    director->setRenderer(&renderer());
    director->runWithScene(busyScene(200));
    director->stepFrame();
    int kind = static_cast<int>(state.range(0));
    if (kind >= 0) director->replaceScene(makeTransition(kind, 1e6f, busyScene(20)));
    director->stepFrame();
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    for (auto _ : state) {
        director->stepFrame();
        SDL_RenderReadPixels(renderer().sdlRenderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
    }
    state.counters["quads"] = renderer().lastFrameQuads();
    state.counters["drawCalls"] = renderer().lastFrameDrawCalls();
    director->reset();
    director->setRenderer(nullptr);
}
BENCHMARK(BM_TransitionFrame)->Arg(-1)->Arg(0)->Arg(1)->Arg(5)->Arg(9)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
