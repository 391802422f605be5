#pragma once

#include "town/ambient/ATextureScroller.h"

namespace vorlApp::town {

// Clouds: the picture drifts slowly, mostly sideways.
class CloudController : public ATextureScroller {
public:
    CloudController() : ATextureScroller(0.02f, 0.3f) {}
};

} // namespace vorlApp::town
