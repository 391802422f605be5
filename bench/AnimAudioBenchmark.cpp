// What the frame spends on animation, sound and the physics clock: animators posing widgets,
// sources mixed at 60 frames a second, agents walking a town's streets and the fixed steps of
// bodies, each on a runtime with a manual clock stepped at 1/60 s.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/physics/NavGraph.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/scene/Runtime.h"

namespace {

using namespace engine;

constexpr double FRAME = 1.0 / 60;

// Stands for a widget whose alpha and colour an animation drives.
class Widget : public Component {
public:
    void SetAlpha(float value) { alpha = value; }
    void SetColor(const Color& value) { color = value; }
    float alpha = 1;
    Color color;
};

// Takes the mix and throws it away, as a device would play it.
class DiscardingOutput final : public IAudioOutput {
public:
    int SampleRate() const override { return AudioSystem::SAMPLE_RATE; }
    // Frames are interleaved stereo, so the last sample of 512 frames is at index 1023. Reading it
    // keeps the compiler from dropping the mix as unused; frameCount must be at least 1.
    void Write(const float* frames, std::size_t frameCount) override { benchmark::DoNotOptimize(frames[2 * frameCount - 1]); }
};

void Animators(benchmark::State& state)
{
    Runtime runtime(std::make_unique<ManualClock>());
    auto pulse = std::make_shared<AnimationClip>("Pulse", true);
    // Tracks find their target by object name, so "Icon" has to match the child created below. The
    // alpha and scale keys end on the value they start from, so a repeat has no jump.
    pulse->AddTrack("Icon", &Widget::SetAlpha, {{0, 0.2f}, {0.5f, 1}, {1, 0.2f}});
    pulse->AddTrack("Icon", &Widget::SetColor, {{0, Color::WHITE}, {1, Color::YELLOW}});
    pulse->AddScale("Icon", {{0, Vector3::ONE}, {0.5f, Vector3::ONE * 1.2f}, {1, Vector3::ONE}});
    pulse->AddEvent(0.5f, "Beat");
    // Held until the benchmark ends, so the handlers stay subscribed while the frames are timed.
    std::vector<Subscription> handlers;
    int beats = 0;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& badge = GameObject::Create("Badge");
        GameObject::Create("Icon", &badge).AddComponent<Widget>();
        auto& animator = badge.AddComponent<Animator>();
        animator.AddState("Pulse", pulse);
        handlers.push_back(animator.AddEventHandler("Beat", [&beats](const AnimationEvent&) { ++beats; }));
    }
    // Only the body of this loop is timed; the objects built above are not part of the figure.
    for (auto _ : state)
        runtime.Step(FRAME);
    benchmark::DoNotOptimize(beats);
    state.SetLabel("animators with 3 tracks and an event");
}
// The argument arrives as state.range(0). Two sizes show how the cost grows with the number of
// animators.
BENCHMARK(Animators)->Arg(100)->Arg(300);

void Mix(benchmark::State& state)
{
    Runtime runtime(std::make_unique<ManualClock>());
    AudioSystem::SetOutput(std::make_unique<DiscardingOutput>());
    const char* names[] = {"ambience", "music", "click", "coins", "explosion"};
    for (int i = 0; i < state.range(0); ++i) {
        auto& source = GameObject::Create("Source").AddComponent<AudioSource>();
        // The five sounds repeat in turn, so source 5 plays "ambience" again.
        source.SetClip(SoundLibrary::Get(names[i % 5]));
        source.SetLoop(true);
        // Even sources are flat and odd ones spatial: 4 of each for 8 sources.
        source.SetSpatialBlend(i % 2 == 0 ? 0.0f : 1.0f);
        source.Play();
    }
    for (auto _ : state)
        runtime.Step(FRAME);
    // Takes the discarding output away once the timing is over, so that it isn't left in place for
    // what runs next.
    AudioSystem::SetOutput(nullptr);
    state.SetLabel("looping sources, half of them spatial");
}
BENCHMARK(Mix)->Arg(8)->Arg(32);

void Agents(benchmark::State& state)
{
    Runtime runtime(std::make_unique<ManualClock>());
    // A fixed seed gives the same sequence of random points on every run, which keeps runs
    // comparable.
    Random::InitState(7);
    // A 10 x 10 grid of streets, 10 units apart.
    auto graph = std::make_shared<NavGraph>();
    constexpr int SIDE = 10;
    for (int z = 0; z < SIDE; ++z)
        for (int x = 0; x < SIDE; ++x) {
            // Points are added row by row, so the index is z * SIDE + x: x = 3, z = 2 is 23, its
            // neighbour in the row is 22 and the one in the row before is 13. Linking only to
            // points already added creates each street once.
            const auto here = graph->AddPoint({x * 10.0f, 0, z * 10.0f});
            // Without this test the first point of a row would be joined to the last one of the
            // row before, such as 10 to 9.
            if (x > 0)
                graph->Connect(here - 1, here);
            if (z > 0)
                graph->Connect(here - SIDE, here);
        }
    std::vector<NavMeshAgent*> agents;
    // The grid spans (SIDE - 1) * 10 = 90 units each way, so these points lie within it but seldom
    // exactly on a street.
    auto somewhere = [] { return Vector3{Random::Range(0.0f, 90.0f), 0, Random::Range(0.0f, 90.0f)}; };
    for (int i = 0; i < state.range(0); ++i) {
        auto& agent = GameObject::Create("Pedestrian").AddComponent<NavMeshAgent>();
        agent.SetGraph(graph);
        agent.Warp(somewhere());
        agent.SetDestination(somewhere());
        agents.push_back(&agent);
    }
    for (auto _ : state) {
        // Agents without a path get a new destination, so the load doesn't die away as they
        // arrive. A pending request is left alone, since asking again every frame would replace
        // it. This search for idle agents is part of the timed work.
        for (NavMeshAgent* agent : agents)
            if (!agent->HasPath() && !agent->PathPending())
                agent->SetDestination(somewhere());
        runtime.Step(FRAME);
    }
    state.SetLabel("agents on a 10 x 10 street grid");
}
BENCHMARK(Agents)->Arg(50)->Arg(200);

void FixedSteps(benchmark::State& state)
{
    Runtime runtime(std::make_unique<ManualClock>());
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& car = GameObject::Create("Car");
        // A velocity other than zero gives the bodies movement to work out during the steps.
        car.AddComponent<Rigidbody>().SetVelocity({1, 0, 0.5f});
        // The second component overrides nothing, so it adds to the object's component list
        // without work of its own.
        car.AddComponent<Widget>();
    }
    for (auto _ : state)
        runtime.Step(FRAME);
    state.SetLabel("bodies, each with a second component");
}
BENCHMARK(FixedSteps)->Arg(200);

} // namespace

// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
