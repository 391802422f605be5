#pragma once

#include "engine/scene/Component.h"

namespace scene {

// The root of the game scene. For now it only hosts the scene-wide routines (the timers' tick);
// the views, the view-state stack and the transitions join it later.
class GameController : public engine::Component {
public:
    // The scene root, once its object has woken; null when none exists.
    static GameController* Instance();

protected:
    void Awake() override;
};

} // namespace scene
