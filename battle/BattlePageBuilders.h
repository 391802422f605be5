#pragma once

namespace engine {
class GameObject;
}

namespace scene::ui {
class Page;
} // namespace scene::ui

namespace battle {

// The attack setup's window pages, each hidden under the window's content, tagged.
class BattlePageBuilders {
public:
    static scene::ui::Page& StartUnitPage(engine::GameObject& content);
    static scene::ui::Page& BoosterPage(engine::GameObject& content);
};

} // namespace battle
