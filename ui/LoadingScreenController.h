#pragma once

#include <memory>
#include <vector>

#include "core/ALoadingScreen.h"
#include "engine/async/Routine.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace scene::ui {

class ErrorController;

// The loading scene's controller: a story text, a progress bar that creeps towards 99 % while the
// game scene loads, the error overlay, and the lower graphics quality of weak devices. It loads
// "Game" once the application asks it to, and remembers in the preference "startLoading" that a
// load is under way: a start after a load that never ended runs at the lowest quality. While the
// link to the server is known to be down, the error overlay says that the server cannot be
// reached, and the bar stands still like for any error.
class LoadingScreenController final : public vorlApp::core::ALoadingScreen {
public:
    static constexpr float MAX_FAKE_PROGRESS = 0.99f;
    // The preference that exists while a load of the game scene is under way.
    static constexpr const char* START_LOADING_KEY = "startLoading";
    // Desktop renderers have no ETC2 textures.
    static constexpr bool SUPPORTS_ETC2_RGBA8 = false;

    engine::WeakRef<ErrorController> errorController;
    engine::WeakRef<engine::GameObject> lowMemoryWarning;
    engine::WeakRef<engine::Text> txtProgress;
    engine::WeakRef<engine::Image> loadingImage;
    engine::WeakRef<engine::Text> story;

    // With ETC2 at most 512 MB, without it at most 1024 MB.
    static bool IsWeakDevice(bool supportsEtc2, int memoryMegabytes);

    // Loads "Game" on a routine of the application object, so that it outlives this scene, and
    // calls the delegate (which may be empty) once the game scene is active. A call while a load
    // runs is ignored.
    void StartGame(LoadingCompletedDelegate loadingCompletedDelegate) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // The application quits, or the game scene replaced this one.
    void OnDestroy() override;

private:
    // Shared with the loading routine, which outlives this controller.
    struct Load {
        float progress = 0;
    };
    static engine::Routine LoadGame(std::shared_ptr<Load> load, LoadingCompletedDelegate completed);
    void ShowFill(float fill);

    std::shared_ptr<Load> _load;
    vorlApp::models::ChangeSubscription _texts;
};

} // namespace scene::ui
