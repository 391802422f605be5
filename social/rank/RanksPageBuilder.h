#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::social {

class RanksPage;

// The window page "ranks" under the content window's content object, hidden and tagged.
RanksPage& BuildRanksPage(engine::GameObject& content);

} // namespace vorlApp::social
