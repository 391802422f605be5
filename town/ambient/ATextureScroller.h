#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}

namespace vorlApp::town {

// Moves the picture of its renderer's own material with the scene clock: water, clouds. The
// vertical offset runs at verticalFactor times the horizontal one.
class ATextureScroller : public engine::Component {
public:
    float scrollSpeed;
    // The object's renderer unless set.
    engine::Renderer* rend = nullptr;

protected:
    ATextureScroller(float defaultSpeed, float verticalFactor) : scrollSpeed(defaultSpeed), _verticalFactor(verticalFactor) {}

    void Start() override;
    void Update() override;

private:
    float _verticalFactor;
};

} // namespace vorlApp::town
