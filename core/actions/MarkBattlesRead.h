#pragma once

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"

namespace vorlApp::core::actions {

// "markBattlesRead": the player has seen the battle reports.
class MarkBattlesRead final : public AbstractUpdate<DefaultResult> {
public:
    MarkBattlesRead() : AbstractUpdate<DefaultResult>("markBattlesRead") {}
};

} // namespace vorlApp::core::actions
