#pragma once

#include "progression/tutorial/ATutorialHint.h"

namespace vorlApp::tutorial {

// The hint of the training window while no gym is built. It completes at its first offer, shown or
// not.
class NoGymHint final : public ATutorialHint {
public:
    static constexpr const char* stepName = "noGym";

    NoGymHint() : ATutorialHint(stepName) {}

    bool Init() override;
};

} // namespace vorlApp::tutorial
