/*
 * Times a scene the caller has already built, either collecting its 3D draw list alone or stepping
 * and drawing frames, then sets counters from the last pass.
 */
#include "OffscreenFrames.h"

#include "engine/render/DrawList.h"
#include "engine/render/DrawSource.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace bench_support {

void MeasureWorldPass(benchmark::State& state)
{
    engine::DrawList list;
    for (auto _ : state) {
        // The list is reused, so the counters cover one pass only if it starts empty.
        list.Clear();
        engine::DrawSources::DrawAll(list, FRAME_WIDTH, FRAME_HEIGHT);
    }
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
    state.counters["batches"] = static_cast<double>(list.Batches().size());
}

void MeasureDrawnFrames(benchmark::State& state, engine::Runtime& runtime, engine::OffscreenRenderBackend& backend)
{
    // The first frame has no earlier one to build on, so it stays untimed.
    backend.RenderFrame();
    for (auto _ : state) {
        runtime.Step(1.0 / 60);
        backend.RenderFrame();
    }
    state.counters["triangles"] = static_cast<double>(backend.LastFrame().TriangleCount());
}

} // namespace bench_support
