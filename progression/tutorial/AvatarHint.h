#pragma once

#include "progression/tutorial/ATutorialHint.h"

namespace vorlApp::tutorial {

// The hint of the avatar editor, at its first opening.
class AvatarHint final : public ATutorialHint {
public:
    static constexpr const char* stepName = "avatar";

    AvatarHint() : ATutorialHint(stepName, Speaker::FEMALE) {}

    bool Init() override;
};

} // namespace vorlApp::tutorial
