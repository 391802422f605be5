#pragma once

#include "progression/tutorial/ATutorialHint.h"

namespace vorlApp::tutorial {

// The hint that the first outpost can be taken, once the player's region is past it.
class OutpostAvailableHint final : public ATutorialHint {
public:
    static constexpr const char* stepName = "outpostAvailable";

    OutpostAvailableHint() : ATutorialHint(stepName) {}

    bool Init() override;
};

} // namespace vorlApp::tutorial
