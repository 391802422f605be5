#pragma once

#include "progression/tutorial/ATutorialHint.h"

namespace vorlApp::tutorial {

// The hint of a town whose buildings use more energy than it makes.
class EnergyHint final : public ATutorialHint {
public:
    static constexpr const char* stepName = "energy";

    EnergyHint() : ATutorialHint(stepName) {}

    bool Init() override;
};

} // namespace vorlApp::tutorial
