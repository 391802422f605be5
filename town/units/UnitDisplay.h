#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/Town.h"

namespace vorlApp::town {

class TrainingUnit;

// The large card of the unit selected in the training window.
class UnitDisplay final : public engine::Component {
public:
    // Set in the layout (the builder wires it).
    engine::WeakRef<TrainingUnit> unit;

    void Enable(const std::string& unitType, const models::Town::UnitTraining& training);
    void Disable();
};

} // namespace vorlApp::town
