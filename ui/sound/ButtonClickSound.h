#pragma once

#include "engine/scene/Component.h"

namespace scene::sound {

// Put beside a button: its clicks play Sound::BUTTON.
class ButtonClickSound final : public engine::Component {
protected:
    void Start() override;
};

} // namespace scene::sound
