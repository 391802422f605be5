#pragma once

namespace vorlApp::map {

// Everything the the world map, outposts and transports offer the layers below them. The executable calls it once at start; a
// second call is refused like any tag offered twice.
void Register();

} // namespace vorlApp::map
