#pragma once

#include <memory>

#include "core/IUserInterface.h"

namespace vorlApp::core {

// The user interface the core reaches. Until one is installed it is a UI that never becomes ready
// and shows nothing, so that the core runs on its own (its tests, a headless run).
class UserInterface {
public:
    static IUserInterface& Instance();
    // Installs `ui` and returns the previous one; null goes back to the UI that shows nothing.
    static std::shared_ptr<IUserInterface> SetInstance(std::shared_ptr<IUserInterface> ui);
};

} // namespace vorlApp::core
