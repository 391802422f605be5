#pragma once

#include "progression/tutorial/ATutorialHint.h"

namespace vorlApp::tutorial {

// The hint that groups can be joined, once the lawyer is built.
class LawyerReadyHint final : public ATutorialHint {
public:
    static constexpr const char* stepName = "lawyerReady";

    LawyerReadyHint() : ATutorialHint(stepName) {}

    bool Init() override;
};

} // namespace vorlApp::tutorial
