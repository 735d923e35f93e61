// The cost of stepping the concrete actions of a busy scene: every node runs the kind of chains the
// game uses (an eased bounce forever, a blink loop, a jump and tint sequence).
#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

namespace {

Action* chainFor(int i) {
    switch (i % 3) {
    case 0:
        return RepeatForever::create(Sequence::create(EaseOut::create(ScaleTo::create(0.3f, 1.2f), 2),
                                                      EaseIn::create(ScaleTo::create(0.6f, 1.0f), 2)));
    case 1:
        return RepeatForever::create(Sequence::create(DelayTime::create(1.5f), Blink::create(0.4f, 2),
                                                      CallFuncN::create([](Node*) {}), nullptr));
    default:
        return RepeatForever::create(Sequence::create(
            Spawn::create(JumpBy::create(0.8f, Vec2(30, 0), 20, 2), TintTo::create(0.8f, 200, 100, 50)),
            JumpBy::create(0.8f, Vec2(-30, 0), 20, 2), TintTo::create(0.4f, 255, 255, 255), nullptr));
    }
}

void BM_StepActionChains(benchmark::State& state) {
    Director::getInstance()->reset();
    std::vector<RefPtr<Node>> nodes;
    for (int i = 0; i < state.range(0); ++i) {
        nodes.emplace_back(Node::create());
        nodes.back()->onEnter();
        nodes.back()->runAction(chainFor(i));
    }
    ReleasePool::drain();
    ActionManager* manager = Director::getInstance()->getActionManager();
    for (auto _ : state) manager->update(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Director::getInstance()->reset();
}
BENCHMARK(BM_StepActionChains)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
