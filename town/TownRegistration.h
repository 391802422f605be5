#pragma once

namespace vorlApp::town {

// Everything the town offers the layers below it: its window pages and the unit training window,
// the HUD's building menu and the construction overlay's pages. The executable calls it once at
// start; a second call is refused like any tag offered twice.
void Register();

} // namespace vorlApp::town
