#pragma once

#include "engine/scene/Component.h"

namespace scene::ui {

// Keeps a character figure of a 3D view at the screen's left edge: it stands at BASE_X on a 4:3
// screen and moves right by as much as the screen is wider than that.
class TessaPosition : public engine::Component {
public:
    static constexpr float BASE_X = -5.55f;
    static constexpr float BASE_RATIO = 1.3333334f;

    // The screen's width over its height.
    static float GetScreenRatio();

protected:
    void Update() override;

private:
    float _screenRatio = 0;
};

} // namespace scene::ui
