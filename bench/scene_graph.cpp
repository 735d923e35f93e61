// The cost of the scene graph's per-frame work without drawing: stepping actions, update callbacks
// and timers of a busy scene, and building and freeing a scene when it is replaced.
#include "engine/actions/Action.h"
#include "engine/director/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

class Drift : public ActionInterval {
public:
    static Drift* create(float duration) {
        auto* action = new Drift();
        action->initWithDuration(duration);
        action->autorelease();
        return action;
    }
    // Sets x outright from the progress t, not as an offset: at t = 0.5 the target stands at x =
    // 50.
    void update(float t) override { target_->setPositionX(t * 100); }
    Drift* clone() const override { return create(duration_); }
    Drift* reverse() const override { return create(duration_); }
};

class Ticker : public Node {
public:
    void update(float dt) override { setRotation(getRotation() + dt); }
};

Scene* buildScene(int nodes) {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < nodes; ++i) {
        Node* node = createObject<Ticker>();
        // Orders cycle 0 to 6, so node 7 is back at 0 and insertion order differs from drawing
        // order.
        layer->addChild(node, i % 7);
        // A million seconds is over eleven days, so no action finishes mid-run and the load per
        // frame stays constant.
        node->runAction(Drift::create(1e6f));
        node->scheduleUpdate();
        // At 60 frames a second this fires about every 30th frame. The callback holds a plain
        // pointer to the node that carries the timer, adding no reference.
        node->schedule(
            "tick", [node](float) { node->setScale(1.0f); }, 0.5f);
    }
    return scene;
}

void BM_FrameOfBusyScene(benchmark::State& state) {
    Director* director = Director::getInstance();
    director->reset();
    director->runWithScene(buildScene(static_cast<int>(state.range(0))));
    // One untimed step keeps first-frame work out of the measurement.
    director->stepFrame();
    for (auto _ : state) director->stepFrame();
    // Counts node-frames: 1000 iterations over 500 nodes give 500,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    director->reset();
}
BENCHMARK(BM_FrameOfBusyScene)->Arg(500)->Arg(2000);

void BM_ReplaceScene(benchmark::State& state) {
    Director* director = Director::getInstance();
    director->reset();
    for (auto _ : state) {
        // Building stays inside the timed loop, as its cost is part of a replacement.
        director->replaceScene(buildScene(static_cast<int>(state.range(0))));
        director->stepFrame();
    }
    director->reset();
}
BENCHMARK(BM_ReplaceScene)->Arg(500);

}  // namespace

BENCHMARK_MAIN();
