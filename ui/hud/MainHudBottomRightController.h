#pragma once

#include "engine/scene/Component.h"

namespace scene::ui {

// The HUD's main menu, duel and shop buttons.
class MainHudBottomRightController final : public engine::Component {
public:
    void OnShowMainMenuClick();
    void OnOpenPvpClick();
    void OnOpenShopClick();
};

} // namespace scene::ui
