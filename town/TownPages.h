#pragma once

namespace vorlApp::town {

// Adds the town's window pages and fullscreen windows to the UI's builders; the executable calls
// it at start, before the game scene is built. Calling it again changes nothing.
void RegisterTownPages();

} // namespace vorlApp::town
