#pragma once

#include "engine/scene/Component.h"

namespace vorlApp::town {

// A marker of how the scene's lighting was prepared for one object; no behaviour.
class LightBakeObject : public engine::Component {
public:
    int level = 0;
};

} // namespace vorlApp::town
