// What a label costs to change: a score label re-laid out with a new number, and a wrapped
// paragraph of bitmap-font text, and a system-font label drawn again by SDL_ttf.

#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/label/LabelBMFont.h"
#include "engine/label/LabelTTF.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace engine;

namespace {

void useAssets() { FileUtils::setAssetRoot(POMELIN_BENCH_ASSETS); }

void BM_BitmapScoreLabelSetString(benchmark::State& state) {
    useAssets();
    RefPtr<LabelBMFont> label = LabelBMFont::create("0", "fonts/fntHobo_25.fnt");
    int score = 0;
    for (auto _ : state) label->setString(std::to_string(score++ % 100000));
    ReleasePool::drain();
}
BENCHMARK(BM_BitmapScoreLabelSetString);

void BM_BitmapParagraphWrapped(benchmark::State& state) {
    useAssets();
    const std::string text =
        "Count the number displayed on the bubble, then type it and press enter before the bubble "
        "reaches the ground. Every right answer scores.";
    RefPtr<LabelBMFont> label = LabelBMFont::create("", "fonts/fntXX_22.fnt", 297, TextAlignment::Center);
    for (auto _ : state) {
        label->setString(text);
        label->setString("");
    }
    ReleasePool::drain();
}
BENCHMARK(BM_BitmapParagraphWrapped);

void BM_SystemFontLabelSetString(benchmark::State& state) {
    useAssets();
    RefPtr<LabelTTF> label = LabelTTF::create("0", "Helvetica", 25);
    int n = 0;
    for (auto _ : state) label->setString("Insert Text " + std::to_string(n++));
    ReleasePool::drain();
}
BENCHMARK(BM_SystemFontLabelSetString);

}  // namespace

BENCHMARK_MAIN();
