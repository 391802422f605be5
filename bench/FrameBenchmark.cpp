// What one frame of the client costs: a screen of 300 widgets (texts, images and buttons in scroll
// lists, UiWidgetScene.h) over 200 lit 3D objects (WorldScene.h), headless (input, update and
// layout; no drawing at all) and drawn offscreen at 1280x720 through SDL's software renderer, and
// the resident memory of the process once both are built and drawn. The 3D pass alone (lighting,
// clipping and sorting into the draw list, no rasterising) is measured apart.

#include "Figures.h"
#include "OffscreenFrames.h"
#include "TimeReporter.h"
#include "UiWidgetScene.h"
#include "WorldScene.h"

#include "engine/render/OffscreenRenderBackend.h"
#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <string>

namespace {

// The process's resident memory in MB, from /proc/self/status.
double ResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

void BM_FrameHeadless(benchmark::State& state)
{
    engine::Screen::SetSize(bench_support::FRAME_WIDTH, bench_support::FRAME_HEIGHT);
    engine::Runtime runtime(std::make_unique<engine::ManualClock>());
    const int objects = bench_support::BuildWorldScene();
    const int widgets = bench_support::BuildWidgetScene();
    runtime.Step(1.0 / 60);
    for (auto _ : state)
        runtime.Step(1.0 / 60);
    state.counters["objects3d"] = objects;
    state.counters["widgets"] = widgets;
}
BENCHMARK(BM_FrameHeadless)->Unit(benchmark::kMillisecond);

void BM_WorldPass(benchmark::State& state)
{
    engine::Screen::SetSize(bench_support::FRAME_WIDTH, bench_support::FRAME_HEIGHT);
    engine::Runtime runtime(std::make_unique<engine::ManualClock>());
    bench_support::BuildWorldScene();
    runtime.Step(1.0 / 60);
    bench_support::MeasureWorldPass(state);
}
BENCHMARK(BM_WorldPass)->Unit(benchmark::kMillisecond);

void BM_FrameDrawn(benchmark::State& state)
{
    engine::Runtime runtime(std::make_unique<engine::ManualClock>());
    engine::OffscreenRenderBackend backend(bench_support::FRAME_WIDTH, bench_support::FRAME_HEIGHT);
    const int objects = bench_support::BuildWorldScene();
    const int widgets = bench_support::BuildWidgetScene();
    runtime.Step(1.0 / 60);
    bench_support::MeasureDrawnFrames(state, runtime, backend);
    state.counters["objects3d"] = objects;
    state.counters["widgets"] = widgets;
    state.counters["resident_MB"] = ResidentMegabytes();
}
BENCHMARK(BM_FrameDrawn)->Unit(benchmark::kMillisecond);

// The same with every frame drawn whole, as the drawer drew before it kept frames.
void BM_FrameDrawnWhole(benchmark::State& state)
{
    engine::Runtime runtime(std::make_unique<engine::ManualClock>());
    engine::OffscreenRenderBackend backend(bench_support::FRAME_WIDTH, bench_support::FRAME_HEIGHT);
    backend.SetKeeping(engine::SdlDrawer::Keeping::WholeFrames);
    bench_support::BuildWorldScene();
    bench_support::BuildWidgetScene();
    runtime.Step(1.0 / 60);
    bench_support::MeasureDrawnFrames(state, runtime, backend);
}
BENCHMARK(BM_FrameDrawnWhole)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::TimeReporter::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bench::TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::cout << "\n";
    bench::Figures::Report("300 widgets over 200 objects, drawn offscreen", reporter.Seconds("BM_FrameDrawn") * 1e3, "ms",
        bench::Figures::Goal::AtMost, 10);
    bench::Figures::Report("300 widgets over 200 objects, drawn offscreen, every frame drawn whole",
        reporter.Seconds("BM_FrameDrawnWhole") * 1e3, "ms");
    return 0;
}
