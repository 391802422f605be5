// What a drawn frame of the real game costs: the client in this process (the live road to the
// stand-in with its fixture world, the application's own front end and window) showing one scene,
// drawn at 1280x720 through the window's renderer under Xvfb (Mesa's software GL without a
// graphics card) and through SDL's own software renderer shown through the X server's shared
// memory (as where there is no graphics driver at all). The scenes: the idle town with its HUD,
// the town with the construction overlay open, and a battle's playback where the client has one
// (SceneSetups.h). Each scene runs at the window's 60 frames a second; of at least 600 frames the
// bench reports the frame time (the runtime's whole step: update, layout, drawing, presenting) at
// p50 and p99, and the processor time per frame of all the process's threads (the GL driver's
// included). Each is measured twice: with the frames kept (only what changed drawn again, as the
// client draws) and with every frame drawn whole, as it drew before.
//
// Every measurement runs in a child process of its own (one window, one renderer), in rounds that
// take each scene and renderer in turn, so that the machine's load falls on all of them alike; the
// figures are the medians over the rounds, with their spread.
// Usage: bench_scenes [--rounds N] (default 3) [--frames N] (default 600) [--scene NAME]; other
// arguments are ignored, so that scripts/bench can pass every program the same flags.

#include "Figures.h"
#include "SceneSetups.h"

#include "app/Frontend.h"
#include "app/Options.h"
#include "e2e/support/DevServer.h"
#include "e2e/support/LiveRoad.h"
#include "engine/render/SdlWindowBackend.h"
#include "engine/scene/Runtime.h"
#include "town/TownCameraController.h"
#include "ui/UiController.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using bench::Figures;
using Clock = std::chrono::steady_clock;

constexpr double FRAME_SECONDS = 1.0 / 60;
// Frames run before measuring, so that slides and fades have ended and every picture is painted.
constexpr int WARM_FRAMES = 90;
// Steps of the opening flight, as long as the town takes them, up to fifteen seconds of it.
constexpr double FLIGHT_STEP_SECONDS = 0.1;
constexpr int FLIGHT_STEPS = 150;

struct Renderer {
    const char* name;
    const char* label;
    // SDL's choice of render driver; null: the window's own (an accelerated one where there is).
    const char* driver;
    double townGoalMs;
};

constexpr Renderer RENDERERS[] = {
    {"window", "the window's renderer", nullptr, 10},
    {"software", "SDL's software renderer", "software", 16},
};

// The processor time of all of this process's threads, in seconds, to the nanosecond (schedstat).
double ProcessorSeconds()
{
    double nanoseconds = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream in(task.path() / "schedstat");
        double onCpu = 0;
        if (in >> onCpu)
            nanoseconds += onCpu;
    }
    return nanoseconds / 1e9;
}

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

std::optional<std::string> Environment(const char* name)
{
    const char* value = std::getenv(name);
    if (!value)
        return std::nullopt;
    return std::string(value);
}

// One scene through one renderer in this process; prints one "result" line.
int MeasureChild(const std::string& rendererName, const std::string& sceneName, const std::string& server, int frames, bool whole)
{
    const Renderer* renderer = nullptr;
    for (const Renderer& r : RENDERERS)
        if (rendererName == r.name)
            renderer = &r;
    const bench_support::SceneSetup* setup = bench_support::FindSceneSetup(sceneName);
    if (!renderer || !setup) {
        std::fprintf(stderr, "bench_scenes: no renderer %s or scene %s\n", rendererName.c_str(), sceneName.c_str());
        return 2;
    }
    if (renderer->driver) {
        ::setenv("SDL_RENDER_DRIVER", renderer->driver, 1);
        // Without a graphics driver SDL shows the software renderer's picture through the X
        // server's shared memory; with one it would upload it to an OpenGL texture first.
        ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    }
    if (whole)
        engine::SdlWindowBackend::SetDefaultKeeping(engine::SdlDrawer::Keeping::WholeFrames);
    vorlApp::Options options;
    vorlApp::Environment env{.get = &Environment};
    vorlApp::Frontend frontend(options, env);
    if (!frontend.Windowed()) {
        std::fprintf(stderr, "bench_scenes: no window could be opened\n");
        return 1;
    }
    e2e::LiveRoad road(server, 4);
    frontend.Attach(road.Runtime());
    engine::Runtime& runtime = road.Runtime();
    bool flightOver = false;
    auto flight = vorlApp::town::TownCameraController::IntroEnded.Subscribe([&flightOver] { flightOver = true; });
    if (!road.RunUntil([] { return scene::ui::UiController::IsInitialized(); }, std::chrono::seconds(30))) {
        std::fprintf(stderr, "bench_scenes: the game did not start\n");
        return 1;
    }
    // The opening flight plays as the game shows, redrawing everything for six seconds; the idle
    // town is the one after it, at rest.
    for (int i = 0; i < FLIGHT_STEPS && !flightOver; ++i)
        runtime.Step(FLIGHT_STEP_SECONDS);
    if (!flightOver) {
        std::fprintf(stderr, "bench_scenes: the opening flight did not end\n");
        return 1;
    }
    auto step = [&runtime](int count, std::vector<double>* times) {
        auto next = Clock::now();
        for (int i = 0; i < count; ++i) {
            const auto start = Clock::now();
            runtime.Step(FRAME_SECONDS);
            if (times)
                times->push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FRAME_SECONDS));
            if (next > Clock::now())
                std::this_thread::sleep_until(next);
            else
                next = Clock::now();
        }
    };
    step(WARM_FRAMES, nullptr);
    const std::string problem = setup->prepare(runtime, [&](int count) { step(count, nullptr); });
    if (!problem.empty()) {
        std::printf("skipped: %s\n", problem.c_str());
        return 0;
    }
    step(WARM_FRAMES, nullptr);
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(frames));
    const double cpuStart = ProcessorSeconds();
    step(frames, &times);
    const double cpu = ProcessorSeconds() - cpuStart;
    std::printf("result %.4f %.4f %.4f %d\n", Percentile(times, 0.5), Percentile(times, 0.99), 1000 * cpu / frames, frames);
    std::fflush(stdout);
    return 0;
}

struct Sample {
    double p50 = 0;
    double p99 = 0;
    double cpuMs = 0;
};

// Runs one measurement in a child process and reads its result line; nullopt when it failed or
// was skipped (the reason is printed).
std::optional<Sample> RunChild(const char* self, const Renderer& renderer, const std::string& scene, const std::string& server,
                               int frames, bool whole)
{
    const std::string command = fmt::format("'{}' --child --renderer {} --scene {} --server {} --frames {}{} 2>/dev/null", self,
                                            renderer.name, scene, server, frames, whole ? " --whole" : "");
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return std::nullopt;
    char line[512];
    std::optional<Sample> sample;
    while (std::fgets(line, sizeof line, pipe)) {
        Sample s;
        int counted = 0;
        if (std::sscanf(line, "result %lf %lf %lf %d", &s.p50, &s.p99, &s.cpuMs, &counted) == 4)
            sample = s;
        else if (std::strncmp(line, "skipped: ", 9) == 0)
            std::printf("%s: %s", scene.c_str(), line);
    }
    const int status = ::pclose(pipe);
    if (status != 0)
        std::printf("%s through %s: the run failed (status %d)\n", scene.c_str(), renderer.label, status);
    return status == 0 ? sample : std::nullopt;
}

double Median(std::vector<double> values)
{
    return Percentile(std::move(values), 0.5);
}

int Parent(const char* self, int rounds, int frames, const std::string& only)
{
    e2e::DevServer server(e2e::DevServer::Options{.logFile = "/dev/null", .record = false});
    std::map<std::string, std::vector<Sample>> samples;
    std::vector<std::string> scenes;
    for (const bench_support::SceneSetup& setup : bench_support::SceneSetups())
        if (only.empty() || only == setup.name)
            scenes.push_back(setup.name);
    for (int round = 1; round <= rounds; ++round) {
        std::printf("round %d of %d\n", round, rounds);
        for (const std::string& scene : scenes)
            for (const Renderer& renderer : RENDERERS)
                for (const bool whole : {false, true})
                    if (auto sample = RunChild(self, renderer, scene, server.BaseUrl(), frames, whole)) {
                        std::printf("  %-13s %-24s %-11s p50 %6.2f ms  p99 %6.2f ms  processor %6.2f ms a frame\n", scene.c_str(),
                                    renderer.label, whole ? "drawn whole" : "kept", sample->p50, sample->p99, sample->cpuMs);
                        samples[fmt::format("{}/{}/{}", scene, renderer.name, whole)].push_back(*sample);
                    }
        std::fflush(stdout);
    }
    for (const bench_support::SceneSetup& setup : bench_support::SceneSetups()) {
        for (const Renderer& renderer : RENDERERS)
            for (const bool whole : {false, true}) {
            const auto found = samples.find(fmt::format("{}/{}/{}", setup.name, renderer.name, whole));
            if (found == samples.end())
                continue;
            std::vector<double> p50, p99, cpu;
            for (const Sample& s : found->second) {
                p50.push_back(s.p50);
                p99.push_back(s.p99);
                cpu.push_back(s.cpuMs);
            }
            auto spread = [](const std::vector<double>& v) {
                const auto [low, high] = std::minmax_element(v.begin(), v.end());
                return fmt::format("{:.2f}-{:.2f} over {} rounds", *low, *high, v.size());
            };
            const std::string what = fmt::format("{} through {}{}", setup.label, renderer.label, whole ? ", every frame drawn whole" : "");
            // The frames drawn whole are how the client drew before it kept them: for comparison.
            const double goal = whole ? 0 : setup.p99GoalMs(renderer.name, renderer.townGoalMs);
            Figures::Report(what + ": frame time p50 (" + spread(p50) + ")", Median(p50), "ms");
            if (goal > 0)
                Figures::Report(what + ": frame time p99 (" + spread(p99) + ")", Median(p99), "ms", Figures::Goal::AtMost, goal);
            else
                Figures::Report(what + ": frame time p99 (" + spread(p99) + ")", Median(p99), "ms");
            Figures::Report(what + ": processor time a frame, all threads (" + spread(cpu) + ")", Median(cpu), "ms");
            // What the idle town costs the machine at the window's rate, kept as the client draws it.
            if (std::string(setup.name) == "town" && std::string(renderer.name) == "window" && !whole)
                Figures::Report(what + ": cores at 60 frames a second", Median(cpu) * 60 / 1000, "cores", Figures::Goal::AtMost, 0.5);
            }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    bool child = false;
    bool underXvfb = false;
    bool whole = false;
    int rounds = 3;
    int frames = 600;
    std::string renderer, scene, server;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : "";
        if (arg == "--child")
            child = true;
        else if (arg == "--whole")
            whole = true;
        else if (arg == "--under-xvfb")
            underXvfb = true;
        else if (arg == "--rounds")
            rounds = std::max(1, std::atoi(value));
        else if (arg == "--frames")
            frames = std::max(600, std::atoi(value));
        else if (arg == "--renderer")
            renderer = value;
        else if (arg == "--scene")
            scene = value;
        else if (arg == "--server")
            server = value;
    }
    if (child)
        return MeasureChild(renderer, scene, server, frames, whole);

    // The window needs a display: without one the whole bench runs again on a virtual one.
    if (!underXvfb && !Environment("DISPLAY")) {
        if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
            std::printf("no display and no xvfb-run: the scenes are not measured\n");
            return 0;
        }
        // -noreset: the children come one after another, and an X server resets once its last
        // client has left, refusing whoever connects meanwhile.
        std::vector<std::string> args = {"xvfb-run", "-a", "-s", "-screen 0 1280x720x24 -noreset", argv[0], "--under-xvfb"};
        for (int i = 1; i < argc; ++i)
            args.emplace_back(argv[i]);
        std::vector<char*> argvOut;
        for (auto& arg : args)
            argvOut.push_back(arg.data());
        argvOut.push_back(nullptr);
        std::fflush(stdout);
        ::execvp("xvfb-run", argvOut.data());
        std::perror("bench_scenes: xvfb-run");
        return 1;
    }
    try {
        return Parent(argv[0], rounds, frames, scene);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_scenes: %s\n", e.what());
        return 1;
    }
}
