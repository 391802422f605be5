#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace vorlApp::models::constants {
struct Unit;
}

namespace battle {

class DamageMatrixIcon;

// How a chosen unit type fares against every type of the other class: its power against the type
// over the type's power against it, coloured within the spread of all the ratios.
class DamageMatrix final : public engine::Component {
public:
    // One cell per battle unit type.
    std::vector<engine::WeakRef<DamageMatrixIcon>> icons;

    void ShowWith(const vorlApp::models::constants::Unit& unit);
};

} // namespace battle
