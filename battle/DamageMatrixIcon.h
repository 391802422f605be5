#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/PictureRegistry.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace battle {

// One cell of the damage matrix: how the chosen unit fares against one type, as a ratio and a
// colour from red through yellow (even) to green.
class DamageMatrixIcon final : public engine::Component {
public:
    // A battle unit type.
    std::string unitType;
    engine::WeakRef<engine::Image> unitIcon;
    engine::WeakRef<engine::Text> ratioText;

    // A missing ratio (a power of 0 or none) shows a white "–".
    void SetRatio(float ratio, float min, float max);
    void SetMissing();
    void SetPicture(const vorlApp::models::Picture& picture);

    // One decimal, halves to the even neighbour, no trailing zeros, in the player's culture.
    static std::string OneDecimal(double value);
};

} // namespace battle
