#pragma once

#include "progression/tutorial/ATutorialHint.h"

namespace vorlApp::tutorial {

// The hint that groups need a lawyer. It completes at its first offer, shown or not; the group
// window resets it first, so that it shows there at every press while no lawyer is built.
class GroupNoLawyerHint final : public ATutorialHint {
public:
    static constexpr const char* stepName = "groupNoLawyer";

    GroupNoLawyerHint() : ATutorialHint(stepName) {}

    bool Init() override;
};

} // namespace vorlApp::tutorial
