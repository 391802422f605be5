#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace vorlApp::town {

// A building of the Halloween location: built or ruined, nothing else.
class HalloweenBuildingController : public engine::Component {
public:
    engine::GameObject* built = nullptr;
    engine::GameObject* ruin = nullptr;

    void SetLevel(int level);
};

} // namespace vorlApp::town
