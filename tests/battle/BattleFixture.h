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
#include "town/TownController.h"
#include "town/TownViewBuilder.h"
#include "town/battle/BattleControllerRegistry.h"
#include "ui/GameController.h"

namespace battletest {

// The fixture world with the UI root, the request road and the game scene's root holding the town,
// the map, the six battle locations and the battle controller, as the executable builds them.
class BattleTest : public worldtest::PageTest {
protected:
    BattleTest() : PageTest([] { ::battle::Register(); })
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
    }

    ::battle::LocationBattleController& Npc() const { return *battles->npcBattle.Get(); }
    ::battle::BattlePlayController& NpcPlay() const { return *Npc().battlePlay.Get(); }
    ::battle::BattleStartController& NpcStart() const { return *Npc().battleStart.Get(); }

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
