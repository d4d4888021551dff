/*
 * Times frames of a screen full of cards, once unchanged and once with a single caption changing
 * every frame, and hit tests on the same screen. `CardScreen` builds the cards in its own runtime,
 * and each of its frames steps that runtime and then collects the overlay into a reused draw list.
 * The first two benchmarks also report batches and rebuilds, which show how much one change costs
 * the rest of the screen.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/ui_system.h"
#include "support/temporary_folder.h"

namespace {

using namespace Engine;

/// A grid of cards, each a picture and a caption. Frames include making the triangles but not painting them.
class CardScreen {
public:
    explicit CardScreen(std::int64_t cardCount) {
        SceneObject* screen = CreateRectObject("Screen");
        screen->AddComponent<Canvas>();
        screen->AddComponent<GridLayout>();
        for (int i = 0; i < cardCount; ++i) {
            SceneObject* card = CreateRectObject("Card", &screen->GetTransform());
            card->AddComponent<Image>();
            // Overwritten for each card, so it ends up as the last one's caption.
            caption = CreateRectObject("Caption", &card->GetTransform())->AddComponent<Label>();
            caption->SetFontSize(24);
            caption->SetText("Lv 12");
        }
        // Keeps the first frame of the new cards out of the timing, and gives the hit test a
        // screen that has already run.
        RunFrame();
    }

    void RunFrame() {
        _runtime.Step();
        // Without this the batches of earlier frames would pile up in the list and in the reported
        // count.
        _list.Clear();
        Global<UISystem>().DrawOverlay(_list);
    }

    void Report(benchmark::State& state) const {
        state.counters["batches"] = static_cast<double>(_list.Batches().size());
        state.counters["rebuilds"] = Global<UISystem>().RebuildCount();
    }

    Ref<Label> caption;

private:
    // Declared before the runtime, so the folder exists when its options are read and is removed
    // only after the runtime is gone.
    Testing::TemporaryFolder _folder;
    Runtime _runtime{_folder.HeadlessOptions()};
    DrawList _list;
};

void StillScreen(benchmark::State& state) {
    CardScreen screen(state.range(0));
    for (auto _ : state) screen.RunFrame();
    screen.Report(state);
}
BENCHMARK(StillScreen)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

void ScreenWithACounter(benchmark::State& state) {
    CardScreen screen(state.range(0));
    for (auto _ : state) {
        // The frame number grows with each step, so the text really differs every time.
        screen.caption->SetText(std::to_string(Time::Frame()));
        screen.RunFrame();
    }
    screen.Report(state);
}
BENCHMARK(ScreenWithACounter)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

void UIHitTest(benchmark::State& state) {
    const CardScreen screen(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(Global<UISystem>().HitTest({40, 940}));
}
BENCHMARK(UIHitTest)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
