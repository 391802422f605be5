#pragma once

namespace engine {
class GameObject;
}

namespace scene::ui {
class HeadUpDisplayController;
}

namespace battle {

class BattlePlayHud;
class BattleStartHud;

// The battle's parts of the HUD, built into their places ("BattleStartHUD", "BattlePlayHUD").
class BattleHudBuilder {
public:
    static BattleStartHud& BuildStart(engine::GameObject& place, scene::ui::HeadUpDisplayController& hud);
    static BattlePlayHud& BuildPlay(engine::GameObject& place, scene::ui::HeadUpDisplayController& hud);
};

} // namespace battle
