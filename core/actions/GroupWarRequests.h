#pragma once

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"

namespace vorlApp::core::actions {

// The group-war registration page's requests; neither has fields.

// "registerForGroupWar": queue the player's group for the next war.
class RegisterForGroupWar final : public AbstractUpdate<DefaultResult> {
public:
    RegisterForGroupWar() : AbstractUpdate<DefaultResult>("registerForGroupWar") {}
};

// "unregisterFromGroupWar": take the group out of the queue.
class UnregisterFromGroupWar final : public AbstractUpdate<DefaultResult> {
public:
    UnregisterFromGroupWar() : AbstractUpdate<DefaultResult>("unregisterFromGroupWar") {}
};

} // namespace vorlApp::core::actions
