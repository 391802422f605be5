#pragma once

#include "engine/scene/Vector3.h"

namespace scene::sound {

// FIXME: stand-in until the sound controller lands; Move does nothing.
class SoundController {
public:
    static void Move(const engine::Vector3&) {}
};

} // namespace scene::sound
