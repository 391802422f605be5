#pragma once

namespace engine {
class GameObject;
}

namespace scene::ui {

class MenuPage;

// The game menu page "menu": a column of buttons (profile, achievements, quests, imprint, legal,
// logout).
MenuPage& BuildMenuPage(engine::GameObject& content);

} // namespace scene::ui
