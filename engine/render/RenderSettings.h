#pragma once

#include "engine/scene/Color.h"

namespace engine {

// Scene-wide drawing settings: the light every lit surface gets regardless of the lights.
class RenderSettings {
public:
    static Color AmbientLight() { return _ambientLight; }
    static void SetAmbientLight(Color color) { _ambientLight = color; }

    static constexpr Color DEFAULT_AMBIENT{0.4f, 0.4f, 0.45f, 1};

private:
    static inline Color _ambientLight = DEFAULT_AMBIENT;
};

} // namespace engine
