#pragma once

#include "ui/views/IViewState.h"

namespace scene {

// The world map as the scene root sees it; the map view of a layer above implements it.
class IMapView {
public:
    virtual ~IMapView() = default;

    // A new state of the map's default look, the one at the bottom of the stack when the game
    // scene starts.
    virtual ViewStatePtr CreateDefaultState() = 0;
};

} // namespace scene
