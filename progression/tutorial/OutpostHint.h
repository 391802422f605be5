#pragma once

#include "progression/tutorial/ATutorialHint.h"

namespace vorlApp::tutorial {

// The hint of the outpost window, at its first opening.
class OutpostHint final : public ATutorialHint {
public:
    static constexpr const char* stepName = "outpostMenu";

    OutpostHint() : ATutorialHint(stepName) {}

    bool Init() override;
};

} // namespace vorlApp::tutorial
