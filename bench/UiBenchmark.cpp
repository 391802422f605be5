// What a screen of 300 widgets costs a frame: headless (input, update, layout; no drawing) and
// drawn offscreen at 1280x720 through SDL's software renderer.

#include "UiWidgetScene.h"

#include "engine/input/Input.h"
#include "engine/render/DrawSource.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

// Resident memory of the process in MB (Linux).
double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_UiFrameHeadless(benchmark::State& state)
{
    engine::Screen::SetSize(1280, 720);
    engine::Runtime runtime(std::make_unique<engine::ManualClock>());
    const int widgets = bench_support::BuildWidgetScene();
    runtime.Step(1.0 / 60);
    for (auto _ : state)
        runtime.Step(1.0 / 60);
    state.counters["widgets"] = widgets;
}
BENCHMARK(BM_UiFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_UiFrameDrawn(benchmark::State& state)
{
    engine::Runtime runtime(std::make_unique<engine::ManualClock>());
    engine::OffscreenRenderBackend backend(1280, 720);
    const int widgets = bench_support::BuildWidgetScene();
    runtime.Step(1.0 / 60);
    for (auto _ : state) {
        runtime.Step(1.0 / 60);
        backend.RenderFrame();
    }
    state.counters["widgets"] = widgets;
    state.counters["triangles"] = static_cast<double>(backend.LastFrame().TriangleCount());
    state.counters["resident_mb"] = ResidentMegabytes();
}
BENCHMARK(BM_UiFrameDrawn)->Unit(benchmark::kMicrosecond);

// One pointer move routed through the event system: the raycast of every canvas and the hover.
void BM_UiPointerMove(benchmark::State& state)
{
    engine::Screen::SetSize(1280, 720);
    engine::Runtime runtime(std::make_unique<engine::ManualClock>());
    bench_support::BuildWidgetScene();
    runtime.Step(1.0 / 60);
    float x = 0;
    for (auto _ : state) {
        x = x > 1200 ? 0 : x + 7;
        engine::Input::Enqueue(engine::InputEvent::Move({x, 300}));
        engine::Input::DispatchQueued();
    }
}
BENCHMARK(BM_UiPointerMove)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
