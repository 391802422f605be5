#pragma once

#include <string>

#include "models/Map.h"

namespace scene {
class AView;
}

namespace scene::ui {
class Page;
}

namespace vorlApp::map {

// What the pages of a map opponent (a region's sector, a transport's or an outpost's opponent)
// share: the attack on it, the replay of a battle running for it, and closing once it is gone.
class SectorPageParts {
public:
    // The attack on the computer opponent of the sector, staged in the battle location `location`
    // (a battle-location view of the scene root).
    static void StartBattle(scene::AView& location, const models::Map::ASector& sector);
    // Watches the battle running for the sector once: true while one runs, whether or not it was
    // asked for already (`lastReplayed` holds the battle last asked for).
    static bool ReplayIfRunning(const models::Map::ASector& sector, int& lastReplayed);
    // The error dialog with the text `key`, then the page's window closes.
    static void CloseGone(scene::ui::Page& page, const std::string& key);
};

} // namespace vorlApp::map
