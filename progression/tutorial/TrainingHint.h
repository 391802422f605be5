#pragma once

#include "progression/tutorial/ATutorialHint.h"

namespace vorlApp::tutorial {

// The hint of training, once the gym is built.
class TrainingHint final : public ATutorialHint {
public:
    static constexpr const char* stepName = "training";

    TrainingHint() : ATutorialHint(stepName) {}

    bool Init() override;
};

} // namespace vorlApp::tutorial
