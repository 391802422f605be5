/*
 * Keeps the table of scenes the bench can measure and finds an entry in it by name. Each entry
 * joins a step that brings its scene on screen with a rule for its frame-time goal. The
 * construction and battle steps fetch a live controller, return a sentence saying what is missing
 * if they cannot go on, and otherwise run some frames so that the opening is over before measuring
 * starts. The battle is played from an answer composed here as JSON, so it needs no server.
 */
#include "SceneSetups.h"

#include "base/ServerClock.h"
#include "battle/BattleController.h"
#include "core/actions/GetBattleInfo.h"
#include "engine/codec/Json.h"
#include "engine/scene/GameObject.h"
#include "ui/Build.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"
#include "ui/transitions/Transitions.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace bench_support {
namespace {

std::string OpenConstruction(engine::Runtime&, const SceneSetup::Frames& frames)
{
    // Both the overlay and its build reference may be null, and either case ends in the same
    // returned reason instead of a dereference.
    scene::ui::OverlayController* overlay = scene::ui::UiController::overlay();
    scene::ui::Build* build = overlay ? overlay->build.Get() : nullptr;
    if (!build)
        return "the overlay has no construction overlay";
    build->Show();
    frames(60);
    return "";
}

// A battle against a town's gang, six stacks a side of 200 units each, in 24 turns in which every
// stack shoots and hits: as "getBattleInfo" answers it, long enough to play through the measured
// frames.
std::string CannedBattle()
{
    engine::Json turns = engine::Json::array();
    for (int turn = 0; turn < 24; ++turn) {
        engine::Json attacks = engine::Json::array();
        engine::Json defends = engine::Json::array();
        for (int stack = 0; stack < 6; ++stack) {
            // The second number moves on by one each turn and wraps within the six stacks: stack 2
            // in turn 5 gets (2 + 5) % 6 = 1 here and (2 + 5 + 1) % 6 = 2 below.
            attacks.push_back({stack, (stack + turn) % 6, 3});
            defends.push_back({stack, (stack + turn + 1) % 6, 2});
        }
        turns.push_back({{"a", attacks}, {"d", defends}});
    }
    // The type name is the key in both objects, so the names within a side must differ: a repeated
    // one would overwrite its entry and leave fewer than six stacks. Positions are the list
    // indices, 0 to 5.
    auto side = [](const std::vector<std::string>& types) {
        engine::Json units = engine::Json::object();
        engine::Json positions = engine::Json::object();
        for (std::size_t i = 0; i < types.size(); ++i) {
            units[types[i]] = 200;
            positions[types[i]] = i;
        }
        return engine::Json{{"startUnits", units}, {"endUnits", units}, {"positions", positions}, {"boosters", engine::Json::array()},
            {"skin", "default"}};
    };
    return engine::Dump(engine::Json{{"status", "ok"}, {"battleID", 7}, {"sectorID", 3}, {"winner", "attacker"},
        {"attacker", {{"$type", "user"}, {"userID", 1001}, {"name", "Testplayer"}, {"rank", 1}, {"image", ""}}},
        {"defender", {{"$type", "npc"}, {"faction", "mafia"}}},
        {"battle",
            {{"attacker", side({"trooper", "engineer", "support", "assault", "recon", "specops"})},
                {"defender", side({"trooper2", "gunner", "support2", "assault2", "sniper", "response"})}, {"turns", turns}}}});
}

std::string OpenBattlePlayback(engine::Runtime&, const SceneSetup::Frames& frames)
{
    battle::BattleController* battles = battle::BattleController::Current();
    if (!battles)
        return "the scene has no battle controller";
    auto result = std::make_shared<vorlApp::core::actions::GetBattleInfoResult>();
    from_json(engine::Json::parse(CannedBattle()), *result);
    // Ended a minute ago, as a replay from a report is.
    result->dtEnd = vorlApp::core::ServerClock::Now() - std::chrono::minutes(1);
    // The end time must be set before this call, which gets the finished result. A null play is
    // turned into a reason before it is moved into the transition.
    scene::ViewStatePtr play = battles->GetBattlePlay(result);
    if (!play)
        return "the battle has no location to play in";
    scene::transitions::Transitions::InstantTo(std::move(play));
    // The formations walk in before the first turn.
    frames(120);
    return "";
}

} // namespace

const std::vector<SceneSetup>& SceneSetups()
{
    // Built once, on the first call, and kept until the program ends, so pointers handed out by
    // FindSceneSetup stay valid. The town passes on the caller's goal, construction has none, and
    // the battle has 16 ms for "window" only.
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
    // The name is a std::string, so this compares text and not pointers; the match is exact,
    // including case.
    for (const SceneSetup& setup : SceneSetups())
        if (name == setup.name)
            return &setup;
    return nullptr;
}

} // namespace bench_support
