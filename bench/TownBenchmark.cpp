// What one frame of the own town costs: the town view of the fixture world (its buildings, labels,
// icons, decorations, pedestrians, cars and birds) from the camera's default pose, headless and
// drawn offscreen at 1280x720 through SDL's software renderer; and its 3D pass alone.

#include "OffscreenFrames.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/codec/Json.h"
#include "engine/platform/Files.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "models/Constants.h"
#include "models/Group.h"
#include "models/Localization.h"
#include "models/Map.h"
#include "models/Models.h"
#include "models/Town.h"
#include "models/User.h"
#include "models/Wares.h"
#include "town/TownController.h"
#include "town/TownViewBuilder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using vorlApp::models::Models;

// T needs a from_json overload for its type. An unreadable file throws with its path, so a
// benchmark never runs on an empty model.
template<class T>
std::shared_ptr<T> Fixture(const std::string& name)
{
    const auto path = std::filesystem::path(VORL_SOURCE_DIR) / "tools/devserver/fixtures" / (name + ".json");
    auto text = engine::ReadFile(path);
    if (!text)
        throw std::runtime_error("cannot read " + path.string());
    auto model = std::make_shared<T>();
    from_json(engine::Json::parse(*text), *model);
    return model;
}

// The fixture world in the hub and its town built, initialised and shown once.
void BuildTown(engine::Runtime& runtime)
{
    // The hub is shared by the whole process and each benchmark function builds the town anew, so
    // what an earlier run left there has to go before the fixtures are applied.
    Models::ResetForTests();
    engine::SpriteLibrary::LoadBuiltInManifest();
    Models::Apply({.i18n = Fixture<vorlApp::models::Localization>("i18n-en"),
                   .con = Fixture<vorlApp::models::Constants>("con"),
                   .user = Fixture<vorlApp::models::User>("user"),
                   .town = Fixture<vorlApp::models::Town>("town"),
                   .map = Fixture<vorlApp::models::Map>("map"),
                   .group = Fixture<vorlApp::models::Group>("group"),
                   .wares = Fixture<vorlApp::models::Wares>("wares")},
                  Models::ApplyOrder::Answer);
    // The view is built only after the hub has its models. Init runs on the finished view, before
    // the first frame.
    vorlApp::town::BuildTownView(engine::GameObject::Create("Root")).Init();
    // This first frame falls outside the timed loops, so one-off work done in it does not count
    // towards the cost of a frame.
    runtime.Step(1.0 / 60);
}

// There is no render backend here to bring a size along, so the screen size is set by hand before
// the town is built.
void BM_TownFrameHeadless(benchmark::State& state)
{
    engine::Screen::SetSize(bench_support::FRAME_WIDTH, bench_support::FRAME_HEIGHT);
    engine::Runtime runtime(std::make_unique<engine::ManualClock>());
    BuildTown(runtime);
    // Each iteration advances the game by the same sixtieth of a second, however long the step
    // really takes, so a slow machine does not simulate larger steps.
    for (auto _ : state)
        runtime.Step(1.0 / 60);
}
BENCHMARK(BM_TownFrameHeadless)->Unit(benchmark::kMillisecond);

// MeasureWorldPass is given only the benchmark state and no runtime, so the town must already be
// built and the local runtime must stay alive until it returns.
void BM_TownWorldPass(benchmark::State& state)
{
    engine::Screen::SetSize(bench_support::FRAME_WIDTH, bench_support::FRAME_HEIGHT);
    engine::Runtime runtime(std::make_unique<engine::ManualClock>());
    BuildTown(runtime);
    bench_support::MeasureWorldPass(state);
}
BENCHMARK(BM_TownWorldPass)->Unit(benchmark::kMillisecond);

void BM_TownFrameDrawn(benchmark::State& state)
{
    // The backend is declared after the runtime and is therefore destroyed before it. It also
    // carries the frame size, which is why the screen size is not set separately.
    engine::Runtime runtime(std::make_unique<engine::ManualClock>());
    engine::OffscreenRenderBackend backend(bench_support::FRAME_WIDTH, bench_support::FRAME_HEIGHT);
    BuildTown(runtime);
    bench_support::MeasureDrawnFrames(state, runtime, backend);
}
BENCHMARK(BM_TownFrameDrawn)->Unit(benchmark::kMillisecond);

} // namespace

// Expands to a main that uses the library's standard reporter and flags; the repetitions set up by
// TimeReporter do not apply to this program.
BENCHMARK_MAIN();
