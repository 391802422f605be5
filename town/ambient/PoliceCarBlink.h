#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Light;
}

namespace vorlApp::town {

// The police car's lights: red and blue take turns every half second.
class PoliceCarBlink : public engine::Component {
public:
    engine::Light* redLight = nullptr;
    engine::Light* blueLight = nullptr;

    void BlinkingRed();

protected:
    void Start() override;
};

} // namespace vorlApp::town
