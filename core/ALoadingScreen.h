#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace vorlApp::core {

// What the application asks of the loading scene's controller (the UI layer's
// LoadingScreenController), which the loading scene hands it.
class ALoadingScreen : public engine::Component {
public:
    using LoadingCompletedDelegate = std::function<void()>;

    // Loads the scene "Game" and calls the delegate (which may be empty) once it is active.
    virtual void StartGame(LoadingCompletedDelegate loadingCompletedDelegate) = 0;
};

} // namespace vorlApp::core
