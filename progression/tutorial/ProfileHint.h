#pragma once

#include "progression/tutorial/ATutorialHint.h"

namespace vorlApp::tutorial {

// The hint of the own profile, at its first showing.
class ProfileHint final : public ATutorialHint {
public:
    static constexpr const char* stepName = "profile";

    ProfileHint() : ATutorialHint(stepName, Speaker::FEMALE) {}

    bool Init() override;
};

} // namespace vorlApp::tutorial
