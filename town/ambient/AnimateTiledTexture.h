#pragma once

#include "engine/async/Routine.h"
#include "engine/scene/Component.h"

namespace vorlApp::town {

// Plays a picture made of columns x rows frames (left to right, then the next row) on the object's
// renderer, one frame every 1 / framesPerSecond seconds, for ever. It changes the renderer's shared
// material, so every renderer of that material shows the same frame.
class AnimateTiledTexture : public engine::Component {
public:
    int columns = 10;
    int rows = 1;
    float framesPerSecond = 1;
    // The frame shown.
    int index = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine UpdateTiling();

    engine::RoutineHandle _routine;
};

} // namespace vorlApp::town
