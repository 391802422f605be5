#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace vorlApp::map {

class Region;

// The player's own town on the map (mesh tag "userRegion"); a tap goes back to the town.
class UserRegionController : public engine::Component {
public:
    engine::WeakRef<Region> region;

protected:
    void Start() override;
};

} // namespace vorlApp::map
