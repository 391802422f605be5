#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/Town.h"

namespace engine {
class Slider;
class Text;
} // namespace engine

namespace vorlApp::town {

// One money building of the money page: its level, its production at the town's energy level and
// how full its own store is; grey while it is not built.
class MoneyInfoItem final : public engine::Component {
public:
    static constexpr engine::Color white{235 / 255.0f, 235 / 255.0f, 235 / 255.0f, 1};
    static constexpr engine::Color lightGrey{157 / 255.0f, 157 / 255.0f, 157 / 255.0f, 128 / 255.0f};

    engine::WeakRef<engine::Text> buildingName;
    engine::WeakRef<engine::Text> productionDisplay;
    engine::WeakRef<engine::Text> storageText;
    engine::WeakRef<engine::Text> levelText;
    engine::WeakRef<engine::Slider> storageDisplay;

    void Init(const models::Town::Building& building);
};

} // namespace vorlApp::town
