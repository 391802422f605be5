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
// FIXME: the ground stands in for the town's buildings, wall, decorations and paths.
TownController& BuildTownView(engine::GameObject& parent);

struct BattleLocationTowns {
    NpcTownController& npc;
    ChallengeTownController& challenge;
    GroupWarTownController& groupWar;
    TransportTownController& transport;
    OutpostTownController& outpost;
    HalloweenTownController& halloween;
};

// The six battle-location towns under parent, each an inactive view object with its camera rig.
BattleLocationTowns BuildBattleLocationTowns(engine::GameObject& parent);

} // namespace vorlApp::town
