#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ALoadingScreen.h"
#include "engine/async/Routine.h"

namespace scene::ui {

// The loading scene's controller: it loads the scene "Game" once the application asks it to.
// FIXME: the progress bar, the story text and the graphics-quality choice come with the UI work.
class LoadingScreenController final : public vorlApp::core::ALoadingScreen {
public:

    // The preference that exists while a load of the game scene is under way.
    static constexpr const char* START_LOADING_KEY = "startLoading";

    // Loads "Game" on a routine of the application object, so that it outlives this scene, and
    // calls the delegate (which may be empty) once the game scene is active. A call while a load
    // runs only adds its delegate to that load.
    void StartGame(LoadingCompletedDelegate loadingCompletedDelegate) override;

private:
    // Shared with the loading routine, which outlives this controller.
    struct Load {
        std::vector<LoadingCompletedDelegate> completed;
    };
    static engine::Routine LoadGame(std::shared_ptr<Load> load);

    std::shared_ptr<Load> _load;
};

} // namespace scene::ui
