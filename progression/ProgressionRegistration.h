#pragma once

namespace vorlApp::progression {

// Everything the profile, quests, tutorial hints and seasonal events offer the layers below them. The executable calls it once at start; a
// second call is refused like any tag offered twice.
void Register();

} // namespace vorlApp::progression
