#pragma once

namespace engine {
class GameObject;
}

namespace scene::ui {
class Page;
}

namespace battle {

// Builds the duel page, the revenge page and the revenge list's tab.
class PvpPagesBuilder {
public:
    static scene::ui::Page& DuelPage(engine::GameObject& content);
    static scene::ui::Page& RevengePage(engine::GameObject& content);
    // The report window's second tab, under its page collection.
    static void RevengesTab(engine::GameObject& collection);
};

} // namespace battle
