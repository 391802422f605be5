#pragma once

#include "support/PageFixture.h"

#include "battle/BattleController.h"
#include "battle/BattlePlayController.h"
#include "battle/BattleRegistration.h"
#include "battle/BattleStartController.h"
#include "battle/LocationBattleController.h"
#include "map/MapController.h"
#include "map/MapViewBuilder.h"
#include "town/BattleLocationTowns.h"
#include "town/TownCameraController.h"
#include "town/TownController.h"
#include "town/TownViewBuilder.h"
#include "town/battle/BattleControllerRegistry.h"
#include "base/ServerClock.h"
#include "ui/GameController.h"
#include "ui/transitions/Transitions.h"

namespace battletest {

// The fixture world with the UI root, the request road and the game scene's root holding the town,
// the map, the six battle locations and the battle controller, as the executable builds them.
class BattleTest : public worldtest::PageTest {
protected:
    // `registerMore` offers what other folders add to the UI besides the battles.
    explicit BattleTest(std::function<void()> registerMore = {})
        : PageTest([registerMore] {
              ::battle::Register();
              if (registerMore)
                  registerMore();
          })
    {
        auto& object = engine::GameObject::Create("GameController");
        object.SetActive(false);
        root = &object.AddComponent<scene::GameController>();
        town = &vorlApp::town::BuildTownView(object);
        auto& map = vorlApp::map::BuildMapView(object);
        auto locations = vorlApp::town::BuildBattleLocationTowns(object);
        npc = &locations.npc;
        root->town = town;
        root->map = &map;
        root->npc = &locations.npc;
        root->challenge = &locations.challenge;
        root->groupWar = &locations.groupWar;
        root->transport = &locations.transport;
        root->outpost = &locations.outpost;
        root->halloween = &locations.halloween;
        battles = &dynamic_cast<::battle::BattleController&>((*vorlApp::town::BattleControllerRegistry().Installed())(object, *town, locations));
        root->battle = battles;
        root->views = {town, &map, &locations.npc, &locations.challenge, &locations.groupWar, &locations.transport, &locations.outpost,
                       &locations.halloween};
        object.SetActive(true);
        Frames(2);
        // The town's opening flight hides the UI until it ends.
        town->cameraController->OnIntroEnd();
        Frames(1);
    }

    ::battle::LocationBattleController& Npc() const { return *battles->npcBattle.Get(); }
    ::battle::BattlePlayController& NpcPlay() const { return *Npc().battlePlay.Get(); }
    ::battle::BattleStartController& NpcStart() const { return *Npc().battleStart.Get(); }

    // A battle record as the server sends it; it ends `endsIn` from now (negative: it has ended).
    static std::shared_ptr<vorlApp::core::actions::GetBattleInfoResult> Record(std::string_view json, double endsIn = -60)
    {
        auto result = std::make_shared<vorlApp::core::actions::GetBattleInfoResult>();
        from_json(engine::Json::parse(json), *result);
        result->dtEnd = vorlApp::core::ServerClock::Now() + std::chrono::milliseconds(static_cast<long long>(endsIn * 1000));
        return result;
    }

    // Plays the battle in its location, as a replay from a report does.
    void Watch(std::shared_ptr<const vorlApp::core::actions::GetBattleInfoResult> result)
    {
        scene::transitions::Transitions::InstantTo(battles->GetBattlePlay(std::move(result)));
        Frames(1, 0.05);
    }

    double Now() const { return runtime.TimeSinceStart(); }

    // Steps the frames of that many seconds at 20 frames a second.
    void Seconds(double seconds)
    {
        const int frames = static_cast<int>(seconds * 20 + 0.5);
        for (int i = 0; i < frames; ++i) {
            clock->Advance(0.05);
            Frames(1, 0.05);
        }
    }

    scene::GameController* root = nullptr;
    vorlApp::town::TownController* town = nullptr;
    vorlApp::town::ABattleLocationTown* npc = nullptr;
    ::battle::BattleController* battles = nullptr;
};

} // namespace battletest
