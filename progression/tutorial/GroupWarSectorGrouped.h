#pragma once

#include "progression/tutorial/ATutorialHint.h"

namespace vorlApp::tutorial {

// The hint at a group-war region for a player in a group; it completes once it is queued.
class GroupWarSectorGrouped final : public ATutorialHint {
public:
    static constexpr const char* stepName = "groupWarSector.grouped";

    GroupWarSectorGrouped() : ATutorialHint(stepName) {}

    bool Init() override;
};

} // namespace vorlApp::tutorial
