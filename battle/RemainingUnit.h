#pragma once

#include <string>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace battle {

// A unit type's cell of the battle report: its icon and remaining/initial count, light grey when
// the type survived, red when it was wiped out, faint when it was not in the battle.
class RemainingUnit final : public engine::Component {
public:
    static constexpr engine::Color survivedColor{235 / 255.0f, 235 / 255.0f, 235 / 255.0f, 1};
    static constexpr engine::Color killedColor{1, 0, 0, 1};
    static constexpr engine::Color naColor{235 / 255.0f, 235 / 255.0f, 235 / 255.0f, 64 / 255.0f};

    engine::WeakRef<engine::Image> unitIcon;
    engine::WeakRef<engine::Text> unitNumbers;

    void SetData(const std::string& unitType, int initial, int remaining);
    static engine::Color GetUsedColor(int initial, int remaining);
    // "1,100/1,200" in the player's culture.
    static std::string Numbers(int initial, int remaining);
};

} // namespace battle
