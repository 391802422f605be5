#pragma once

#include <memory>

#include "core/IUserInterface.h"
#include "core/SilentUserInterface.h"

namespace vorlApp::core {

// The user interface the core reaches: the installed one, else a SilentUserInterface.
class UserInterface {
public:
    static IUserInterface& Instance();
    // Installs `ui` and returns the previous one; null goes back to the UI that shows nothing.
    static std::shared_ptr<IUserInterface> SetInstance(std::shared_ptr<IUserInterface> ui);
};

} // namespace vorlApp::core
