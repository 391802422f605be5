#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class GameObject;
}

namespace vorlApp::progression::intro {

class IntroGuide;

// The HUD's intro place as the intro finds it: the speech bubble and the skip button, which the
// tour only ever hides.
class IntroHud final : public engine::Component {
public:
    engine::WeakRef<IntroGuide> guide;
    engine::WeakRef<engine::GameObject> skipButton;
};

} // namespace vorlApp::progression::intro
