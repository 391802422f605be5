#pragma once

#include <benchmark/benchmark.h>

namespace engine {
class OffscreenRenderBackend;
class Runtime;
} // namespace engine

namespace bench_support {

// The size the frames are measured at.
constexpr int FRAME_WIDTH = 1280;
constexpr int FRAME_HEIGHT = 720;

// The 3D pass alone of the scene built (lighting, clipping and sorting into a draw list, no
// rasterising) on every iteration, with the triangles and batches of the last one.
void MeasureWorldPass(benchmark::State& state);

// Draws one frame unmeasured, then steps the runtime and draws offscreen on every iteration, with
// the triangles of the last frame.
void MeasureDrawnFrames(benchmark::State& state, engine::Runtime& runtime, engine::OffscreenRenderBackend& backend);

} // namespace bench_support
