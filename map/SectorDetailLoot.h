#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace vorlApp::map {

// One reward row of the loot panel: its picture and amount.
class SectorDetailLoot : public engine::Component {
public:
    engine::WeakRef<engine::Image> iconImage;
    engine::WeakRef<engine::Text> amountText;
};

} // namespace vorlApp::map
