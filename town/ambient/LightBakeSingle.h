#pragma once

#include "engine/scene/Component.h"

namespace vorlApp::town {

// A marker of how the scene's lighting was prepared; no behaviour.
class LightBakeSingle : public engine::Component {};

} // namespace vorlApp::town
