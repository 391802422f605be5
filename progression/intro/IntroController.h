#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/event/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "progression/intro/IntroFirstBattle.h"
#include "progression/intro/IntroStep.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace battle {
class BattlePlayController;
class BattleReport;
class BattleStartController;
} // namespace battle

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

namespace vorlApp::models {
class Map;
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
    // How long the tour waits for the battle's setup to show, for the map camera to arrive and for
    // the playback to follow the battle's answer before it gives up.
    static constexpr double STEP_TIMEOUT_SECONDS = 15;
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
    // The attack setup and playback of the computer opponents' location, and the battle report.
    engine::WeakRef<battle::BattleStartController> battleStartController;
    engine::WeakRef<battle::BattlePlayController> battlePlayController;
    engine::WeakRef<battle::BattleReport> battleReport;

    // A new tour on an object of its own at the scene's top, inactive until it starts.
    static IntroController& Create();
    // Finds what the tour works with in the running scene.
    IntroController& PrepareInstance();
    void StartIntro();
    // What a control of the scenery may call to wait for the bubble's button.
    void WaitForButtonClick() { _waiting = true; }
    void MapCameraReady() { _firstBattle.MapCameraReady(); }
    // The first sector of the map's list that is neither liberated nor under attack.
    static std::optional<std::size_t> FirstFreeSector(const models::Map& map);
    // The index in the map's sector list of the sector the tour's battle is fought for.
    std::optional<std::size_t> SectorIndex() const { return _firstBattle.SectorIndex(); }
    // What the steps are written with: a step that the bubble's button ends, and the bubble (an
    // error when the HUD has none, which ends the tour).
    IntroStep ButtonStep(const char* name, std::function<void()> enter, std::function<void()> leave = {});
    IntroGuide& Bubble() const;

    // The step running, "" before the start and after the end.
    const std::string& CurrentStep() const { return _stepName; }
    bool IsWaiting() const { return _waiting; }

protected:
    void Update() override;

private:
    std::vector<IntroStep> Steps();
    void Prepare();
    void Cleanup();
    void CleanupWithError(const std::string& message);
    void Begin(std::size_t index);
    void AddMainParts(int part);
    void BattlesInIntro(bool introRunning);

    std::vector<IntroStep> _steps;
    std::size_t _step = 0;
    std::string _stepName;
    bool _running = false;
    double _elapsed = 0;
    bool _waiting = false;
    bool _levelSetting = false;
    bool _soundLowered = false;
    bool _musicRaised = false;
    float _sfxVol = 0;
    float _musicVol = 0;
    // The battle's and the map's steps, between the building menu and the recruitment.
    IntroFirstBattle _firstBattle{*this};
    engine::Subscription _mapCamera;
};

} // namespace vorlApp::progression::intro
