#include "SceneSetups.h"

#include "engine/scene/GameObject.h"
#include "ui/Build.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"

namespace bench_support {
namespace {

std::string OpenConstruction(engine::Runtime&, const SceneSetup::Frames& frames)
{
    scene::ui::OverlayController* overlay = scene::ui::UiController::overlay();
    scene::ui::Build* build = overlay ? overlay->build.Get() : nullptr;
    if (!build)
        return "the overlay has no construction overlay";
    build->Show();
    frames(60);
    return "";
}

// The battle's playback is not part of the client yet; once it is, its scene comes here: six
// stacks a side from a canned answer of "getBattleInfo".
std::string OpenBattlePlayback(engine::Runtime&, const SceneSetup::Frames&)
{
    return "the battle playback is not built yet";
}

} // namespace

const std::vector<SceneSetup>& SceneSetups()
{
    static const std::vector<SceneSetup> setups = {
        {"town", "the idle town with its HUD", [](engine::Runtime&, const SceneSetup::Frames&) { return std::string(); },
            [](const std::string&, double townGoalMs) { return townGoalMs; }},
        {"construction", "the construction overlay", OpenConstruction, [](const std::string&, double) { return 0.0; }},
        {"battle", "a battle's playback, six stacks a side", OpenBattlePlayback,
            [](const std::string& renderer, double) { return renderer == "window" ? 16.0 : 0.0; }},
    };
    return setups;
}

const SceneSetup* FindSceneSetup(const std::string& name)
{
    for (const SceneSetup& setup : SceneSetups())
        if (name == setup.name)
            return &setup;
    return nullptr;
}

} // namespace bench_support
