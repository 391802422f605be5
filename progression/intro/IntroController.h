#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace scene::ui {
class HeadUpDisplayController;
class MainHUD;
class ToggleMapButton;
} // namespace scene::ui

namespace vorlApp::town {
class BuildingController;
class TownController;
} // namespace vorlApp::town

namespace vorlApp::map {
class MapController;
}

namespace vorlApp::progression::intro {

class IntroGuide;

// The first run's scripted tour, made by the name window once a name is accepted: a fixed chain
// of steps, one after the other, each shown by the guide's bubble and moved on by its button. While
// it runs the HUD shows only what the step points at, the town takes no taps and the sound plays
// louder until the welcome. It ends by cleaning up after itself and destroying its object, also
// when a step fails, which is reported to the server; it never starts again.
//
// Its waits run on its own clock, which stands still while its object is inactive.
class IntroController final : public engine::Component {
public:
    // How long the repair, the map's colouring and the quest icon's flight take.
    static constexpr double REPAIR_SECONDS = 3;
    static constexpr double COLOUR_SECONDS = 1;
    static constexpr double MAP_SECONDS = 3;
    static constexpr double QUEST_ICON_SECONDS = 0.85;
    // The intro's levels in dB until the welcome.
    static constexpr float INTRO_SFX_VOLUME = -2;
    static constexpr float INTRO_MUSIC_VOLUME = 0;

    engine::WeakRef<scene::ui::HeadUpDisplayController> hudCtl;
    engine::WeakRef<scene::ui::MainHUD> mainHUD;
    engine::WeakRef<town::TownController> town;
    engine::WeakRef<map::MapController> map;
    // Scenery shown only during the tour.
    engine::WeakRef<engine::GameObject> props;
    engine::WeakRef<IntroGuide> introGuide;
    engine::WeakRef<engine::GameObject> skipButton;
    engine::WeakRef<scene::ui::ToggleMapButton> mapButton;
    engine::WeakRef<scene::ui::ToggleMapButton> districtButton;
    town::BuildingController* main = nullptr;
    engine::WeakRef<engine::GameObject> questIconTarget;

    // A new tour on an object of its own at the scene's top, inactive until it starts.
    static IntroController& Create();
    // Finds what the tour works with in the running scene.
    IntroController& PrepareInstance();
    void StartIntro();
    // What a control of the scenery may call to wait for the bubble's button.
    void WaitForButtonClick() { _waiting = true; }
    void MapCameraReady() { _camReady = true; }

    // The step running, "" before the start and after the end.
    const std::string& CurrentStep() const { return _stepName; }
    bool IsWaiting() const { return _waiting; }

protected:
    void Update() override;

private:
    struct Step {
        const char* name;
        std::function<void()> enter;
        // Done once this holds, asked every frame with the seconds since the step began.
        std::function<bool(double elapsed)> done;
        std::function<void()> leave;
    };

    std::vector<Step> Steps();
    void Prepare();
    void Cleanup();
    void CleanupWithError(const std::string& message);
    void Begin(std::size_t index);
    // The waits of the steps that the bubble's button ends.
    Step ButtonStep(const char* name, std::function<void()> enter, std::function<void()> leave = {});
    void AddMainParts(int part);

    std::vector<Step> _steps;
    std::size_t _step = 0;
    std::string _stepName;
    bool _running = false;
    double _elapsed = 0;
    bool _waiting = false;
    bool _levelSetting = false;
    bool _camReady = false;
    bool _soundLowered = false;
    bool _musicRaised = false;
    float _sfxVol = 0;
    float _musicVol = 0;
    bool _mapShown = false;
    bool _coloured = false;
};

} // namespace vorlApp::progression::intro
