#pragma once

namespace scene::ui {
class Build;
}

namespace engine {
class GameObject;
}

namespace vorlApp::town {

class BuildItem;

// The construction overlay's pages: buildings, production, storage (a row per building type each)
// and the decorations.
void BuildConstructionPages(scene::ui::Build& overlay);
// One building row named after its type.
BuildItem& BuildBuildItem(engine::GameObject& parent, const char* type);

} // namespace vorlApp::town
