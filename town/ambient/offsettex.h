#pragma once

#include "town/ambient/ATextureScroller.h"

namespace vorlApp::town {

// Water: the picture drifts diagonally.
class offsettex : public ATextureScroller {
public:
    offsettex() : ATextureScroller(0.1f, 1.0f) {}
};

} // namespace vorlApp::town
