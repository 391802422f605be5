#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::town {

class ChallengeTownController;
class GroupWarTownController;
class HalloweenTownController;
class NpcTownController;
class OutpostTownController;
class TownController;
class TransportTownController;

// The player's town under parent: the view object "Town" (active: the town is on screen when
// the game scene starts) with its camera rig "TownCamera" and its ground.
// Its contents: the town scene (TownScene), its parts wired into the view and the camera.
TownController& BuildTownView(engine::GameObject& parent);

struct BattleLocationTowns {
    NpcTownController& npc;
    ChallengeTownController& challenge;
    GroupWarTownController& groupWar;
    TransportTownController& transport;
    OutpostTownController& outpost;
    HalloweenTownController& halloween;
};

// The six battle-location towns under parent, each an inactive view object with its camera rig
// and its small scene.
BattleLocationTowns BuildBattleLocationTowns(engine::GameObject& parent);

} // namespace vorlApp::town
