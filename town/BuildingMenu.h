#pragma once

#include "engine/event/Event.h"

#include <string>

namespace vorlApp::town {

// The menu of a tapped building: its info, barracks, defense, training, outpost and group entries.
// FIXME: only its entry point so far; the menu itself comes with the building menu's page.
class BuildingMenu {
public:
    // Closes the content window and opens the menu of the building type.
    static void Show(const std::string& buildingType);

    static inline engine::Event<const std::string&> Opened{"BuildingMenu.Opened"};
};

} // namespace vorlApp::town
