#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Text;
}

namespace vorlApp::map {

// The label that follows the current region on the map (the map view places it every frame).
class RegionDetails : public engine::Component {
public:
    engine::WeakRef<engine::Text> _txtInfo;

    // The text "map.targetDetails" with the region's name.
    void SetRegion(const std::string& name);
};

} // namespace vorlApp::map
