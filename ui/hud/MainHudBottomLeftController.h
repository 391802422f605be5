#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace scene::ui {

// The HUD's build button and window buttons.
class MainHudBottomLeftController final : public engine::Component {
public:
    void OnShowBuildMenuClick();
    void OnShowWindowClick(const std::string& windowTag);
};

} // namespace scene::ui
