#pragma once

namespace vorlApp::social {

// Everything the groups, group wars, chat, mail, friends, news and rankings offer the layers below them. The executable calls it once at start; a
// second call is refused like any tag offered twice.
void Register();

} // namespace vorlApp::social
