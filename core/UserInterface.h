#pragma once

#include <memory>

#include "core/IUserInterface.h"
#include "core/SilentUserInterface.h"
#include "engine/registry/Registry.h"

namespace vorlApp::core {

// The user interface the core reaches: the one installed in the registry (ui's Register installs
// the game's), else a SilentUserInterface.
class UserInterface {
public:
    static IUserInterface& Instance();
    static engine::Registry<std::shared_ptr<IUserInterface>>& Registry();
};

} // namespace vorlApp::core
