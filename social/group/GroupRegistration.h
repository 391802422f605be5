#pragma once

namespace vorlApp::social {

// What the groups, the group war and the ranks offer the layers below them: the windows "group"
// and "groupWarResult", the pages "groupWarRegistration", "groupWarSectorDetails" and "ranks",
// the HUD's group-war countdown and standings, and the opening of the war's result from its end
// push. Called from the folder's Register.
void RegisterGroups();

} // namespace vorlApp::social
