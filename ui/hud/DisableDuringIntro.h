#pragma once

#include "engine/scene/Component.h"

namespace scene::ui {

// Marks a HUD control that is hidden while the intro runs.
class DisableDuringIntro final : public engine::Component {};

} // namespace scene::ui
