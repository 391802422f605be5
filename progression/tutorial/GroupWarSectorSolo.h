#pragma once

#include "progression/tutorial/ATutorialHint.h"

namespace vorlApp::tutorial {

// The hint at a group-war region for a player without a group. It never completes: it shows at
// every such tap while the player has no group.
class GroupWarSectorSolo final : public ATutorialHint {
public:
    static constexpr const char* stepName = "groupWarSector.solo";

    GroupWarSectorSolo() : ATutorialHint(stepName) {}

    bool Init() override;
    void Complete() override {}
};

} // namespace vorlApp::tutorial
