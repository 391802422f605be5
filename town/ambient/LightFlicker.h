#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Light;
}

namespace vorlApp::town {

// A lamp whose light wavers below its own intensity by up to flickerIntensity, by noise.
class LightFlicker : public engine::Component {
public:
    bool flicker = true;
    float flickerIntensity = 0.5f;
    float baseIntensity = 0;
    engine::Light* lightComp = nullptr;

protected:
    // Takes the object's light and its intensity as it was made.
    void Awake() override;
    void Update() override;
};

} // namespace vorlApp::town
