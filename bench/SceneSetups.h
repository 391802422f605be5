#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Runtime;
} // namespace engine

namespace bench_support {

// One scene of the game that the scene bench measures, brought on screen from the town the game
// starts in.
struct SceneSetup {
    // Runs the given number of frames at the window's rate.
    using Frames = std::function<void(int count)>;

    const char* name;
    const char* label;
    // Brings the scene on screen; returns why it cannot be (it is then not measured), or "".
    std::function<std::string(engine::Runtime&, const Frames&)> prepare;
    // Its goal for the frame time at p99 through the renderer named, in ms; 0: none.
    std::function<double(const std::string& renderer, double townGoalMs)> p99GoalMs;
};

const std::vector<SceneSetup>& SceneSetups();
// Null when there is none of that name.
const SceneSetup* FindSceneSetup(const std::string& name);

} // namespace bench_support
