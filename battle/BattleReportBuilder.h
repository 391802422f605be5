#pragma once

namespace engine {
class GameObject;
}

namespace scene::ui {
class FullscreenWindow;
class Page;
} // namespace scene::ui

namespace battle {

// The battle report (a fullscreen window) and the report list (a window page), hidden, tagged.
class BattleReportBuilder {
public:
    static scene::ui::FullscreenWindow& Report(engine::GameObject& layer);
    static scene::ui::Page& ReportList(engine::GameObject& content);
};

} // namespace battle
