#pragma once

namespace vorlApp::town {

// Registers the town's window pages and the HUD's building menu with the UI; the executable calls
// it before the game scene is built. Calling it again changes nothing.
class TownPages {
public:
    static void Register();
};

} // namespace vorlApp::town
