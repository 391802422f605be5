#pragma once

#include <string>

namespace vorlApp::tutorial {

// What the hints' rules read of the player's models. None of them throws: a hint is offered from
// model handlers, where an error would stop the handlers after it.
class TutorialFacts {
public:
    // The level of a building of the own town. A building the town does not list counts as level 0
    // and is logged; without a town every level is 0.
    static int BuildingLevel(const std::string& type);
    // The own group model's id is above 0.
    static bool HasGroup();
    // Energy produced over energy used; 1 (enough) without a town.
    static float EnergyLevel();
    // The player's map iteration is past the first outpost of the rules catalogue; false while the
    // catalogue lists no outpost or the player is not loaded.
    static bool OutpostAvailable();
    // 0 without a player.
    static int RankPoints();
};

} // namespace vorlApp::tutorial
