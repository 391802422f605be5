#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::town {

class DecorationItem;
class DecorationPage;

// The decorations page on the construction overlay's page object, and one row of it.
DecorationPage& BuildDecorationPage(engine::GameObject& page);
DecorationItem& BuildDecorationItem(engine::GameObject& container);

} // namespace vorlApp::town
