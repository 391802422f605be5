#pragma once

namespace vorlApp::store {

// What the store layer offers the layers below it: the player of the ads the server asks for
// (ShowAdEvent::AdPlayers). The executable calls it once at start.
void Register();

} // namespace vorlApp::store
