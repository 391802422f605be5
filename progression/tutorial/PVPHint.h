#pragma once

#include "progression/tutorial/ATutorialHint.h"

namespace vorlApp::tutorial {

// The hint of duels and revenge, once the player has rank points.
class PVPHint final : public ATutorialHint {
public:
    static constexpr const char* stepName = "pvp";

    PVPHint() : ATutorialHint(stepName) {}

    bool Init() override;
};

} // namespace vorlApp::tutorial
