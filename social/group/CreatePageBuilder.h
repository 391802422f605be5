#pragma once

#include "ui/widgets/Widgets.h"

namespace engine {
class GameObject;
}

namespace vorlApp::social {

class CreatePage;
class GroupPagesController;
class LogoBuilderPage;

// The group window's create page under `pages`, hidden.
CreatePage& BuildCreatePage(engine::GameObject& pages, GroupPagesController& window);
// A logo builder at `place`: the preview and a selector row per layer.
LogoBuilderPage& BuildLogoBuilder(engine::GameObject& parent, const scene::ui::widgets::Place& place);

} // namespace vorlApp::social
