/*
 * Runs the tour as a list of steps, each with a done test and an optional enter and leave.
 * PrepareInstance must come before StartIntro, since the steps work through the references it
 * fills. StartIntro puts the scene into its intro mode, builds the list and enters the first step;
 * from then on Update asks the current step in each frame whether it is done and moves on through
 * Begin. Running off the end leads to Cleanup, an exception to CleanupWithError and from there to
 * Cleanup too, so both ways take the scene out of the intro mode.
 */
#include "progression/intro/IntroController.h"

#include <algorithm>
#include <memory>

#include "battle/BattleController.h"
#include "battle/BattlePlayController.h"
#include "battle/BattleReport.h"
#include "battle/BattleStartController.h"
#include "battle/LocationBattleController.h"
#include "core/actions/ReportClientError.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/MapCameraController.h"
#include "map/MapController.h"
#include "models/Map.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/Settings.h"
#include "models/User.h"
#include "progression/intro/IntroGuide.h"
#include "progression/intro/IntroHud.h"
#include "town/BuildingController.h"
#include "town/TownCameraController.h"
#include "town/TownController.h"
#include "ui/Controllers.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/OverlayController.h"
#include "ui/hud/IntroOverlay.h"
#include "ui/hud/MainHUD.h"
#include "ui/sound/MusicTrack.h"
#include "ui/sound/SoundChannel.h"
#include "ui/sound/SoundController.h"
#include "ui/widgets/StringExtensions.h"
#include "ui/windows/ToggleMapButton.h"

namespace vorlApp::progression::intro {
namespace {

using scene::ui::HUDPart;
using scene::ui::HUDView;
using scene::ui::IntroOverlay;
using models::types::Settings;
using scene::sound::SoundChannel;
using scene::sound::SoundController;

// The pointer to member lets one helper reach the HUD's different overlays. A missing HUD and a
// missing overlay both come back as null, so callers need a single check.
IntroOverlay* Overlay(scene::ui::MainHUD* hud, engine::WeakRef<IntroOverlay> scene::ui::MainHUD::*overlay)
{
    return hud ? (hud->*overlay).Get() : nullptr;
}

void ShowViews(scene::ui::HeadUpDisplayController* hud, HUDView views)
{
    if (hud)
        hud->Show(views);
}

} // namespace

// The caller gets a reference only. The component belongs to its object, which Cleanup destroys,
// so the reference must not be kept past the tour.
IntroController& IntroController::Create()
{
    auto& object = engine::GameObject::Create("IntroController");
    object.SetActive(false);
    // The scenery hangs below the tour's object and so goes with it when that is switched off or
    // destroyed.
    auto& props = engine::GameObject::Create("Props", &object);
    props.SetActive(false);
    auto& controller = object.AddComponent<IntroController>();
    controller.props = &props;
    return controller;
}

// Looks up the targets and leaves a reference empty when its target is missing. The steps later
// skip an empty one or, where they cannot do without it, throw and end the tour.
IntroController& IntroController::PrepareInstance()
{
    auto* hud = scene::ui::HeadUpDisplayController::Current();
    hudCtl = hud;
    if (hud) {
        mainHUD = hud->main;
        mapButton = hud->mapButton;
        districtButton = hud->districtButton;
        questIconTarget = hud->questButton;
        if (engine::GameObject* place = hud->introUi.Get())
            if (auto* parts = place->GetComponent<IntroHud>()) {
                introGuide = parts->guide;
                skipButton = parts->skipButton;
            }
    }
    try {
        // The casts give null when the controller is of another type. A lookup that throws is only
        // logged, so the tour can still be prepared without it.
        town = dynamic_cast<town::TownController*>(&scene::Controllers::town());
        map = dynamic_cast<map::MapController*>(&scene::Controllers::map());
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("intro: ") + e.what());
    }
    if (battle::BattleController* battles = battle::BattleController::Current())
        if (battle::LocationBattleController* npc = battles->npcBattle.Get()) {
            battleStartController = npc->battleStart;
            battlePlayController = npc->battlePlay;
        }
    if (auto* overlay = scene::ui::OverlayController::Current())
        if (engine::GameObject* layer = overlay->fullscreenWindow.Get() ? &overlay->fullscreenWindow->GetGameObject() : nullptr)
            battleReport = layer->GetComponentInChildren<battle::BattleReport>(true);
    // This is a plain pointer, so it is cleared first and a repeated call does not keep a building
    // from an earlier search.
    main = nullptr;
    if (town::TownController* own = town.Get()) {
        // Takes the first building whose object has the tag "main" and passes over null entries in
        // the list.
        auto found = std::find_if(own->buildingList.begin(), own->buildingList.end(),
            [](town::BuildingController* building) { return building && building->GetGameObject().Tag() == "main"; });
        if (found != own->buildingList.end())
            main = *found;
    }
    return *this;
}

void IntroController::StartIntro()
{
    if (_running)
        return;
    try {
        Prepare();
        _steps = Steps();
        // Set before Begin, which clears it again when there is no step to enter; the other way
        // round an ended tour would still count as running.
        _running = true;
        // This only enters the first step; its done test and leave wait for the next Update.
        Begin(0);
    } catch (const std::exception& e) {
        CleanupWithError(e.what());
    }
}

void IntroController::Prepare()
{
    // The object goes active first, since the steps are driven by Update, which an inactive object
    // does not get.
    GetGameObject().SetActive(true);
    ShowViews(hudCtl.Get(), HUDView::MAIN | HUDView::INTRO);
    if (auto* hud = mainHUD.Get())
        hud->PrepareForIntro(true);
    _waiting = false;
    // Remembers whether the setting was on and turns it off for the tour. Cleanup turns it on
    // again only if it was on here and is off by then. Without a user the setting is left alone.
    _levelSetting = Settings::BUILDING_LEVEL.IsEnabled();
    if (_levelSetting && models::Models::user())
        Settings::BUILDING_LEVEL.SetValue(false);
    _firstBattle.Reset();
    // Camera arrivals are passed on to the battle part, whose map steps wait for them. The
    // callback holds a plain this, so Cleanup drops the subscription before it destroys the
    // object.
    if (auto* world = map.Get())
        _mapCamera = world->GetCamera().OnCameraReady.Add([this](engine::Camera&) { MapCameraReady(); });
    BattlesInIntro(true);
    // The town's parts, the seasonal decorations among them, follow the town.
    if (auto* own = town.Get())
        own->PrepareForIntro(true);
    // The last argument takes the level to go back to, and the flag says that there is one. With
    // the sound off neither is touched, and nothing is given back later. The music below works the
    // same way.
    if (Settings::SOUND.IsEnabled()) {
        SoundController::SetChannelVolume(SoundChannel::SFX, INTRO_SFX_VOLUME, _sfxVol);
        _soundLowered = true;
    }
    if (Settings::MUSIC.IsEnabled()) {
        SoundController::SetChannelVolume(SoundChannel::MUSIC, INTRO_MUSIC_VOLUME, _musicVol);
        _musicRaised = true;
    }
    // The bubble's button only clears _waiting; the step itself ends in the next Update, when its
    // done test sees that.
    if (auto* guide = introGuide.Get())
        guide->Init([this] { _waiting = false; });
}

IntroGuide& IntroController::Bubble() const
{
    IntroGuide* bubble = introGuide.Get();
    if (!bubble)
        throw std::runtime_error("the HUD has no intro bubble");
    return *bubble;
}

IntroStep IntroController::ButtonStep(const char* name, std::function<void()> enter, std::function<void()> leave)
{
    return {name,
        [this, enter = std::move(enter)] {
            // Raised on entry, so a click left over from an earlier step cannot end this one. The
            // done test ignores the elapsed time: such a step waits for the button without a
            // limit.
            _waiting = true;
            enter();
        },
        [this](double) { return !_waiting; }, std::move(leave)};
}

// The intro mode of the computer opponents' attack setup and playback and of the battle report, in
// this order: their close buttons locked, their intro overlays shown.
void IntroController::BattlesInIntro(bool introRunning)
{
    if (auto* start = battleStartController.Get())
        start->PrepareForIntro(introRunning);
    if (auto* play = battlePlayController.Get())
        play->PrepareForIntro(introRunning);
    if (auto* report = battleReport.Get())
        report->PrepareForIntro(introRunning);
}

// The part is added to those already shown, so the HUD grows with the tour: bottom left at the
// building menu, middle left at the recruitment, bottom right at the switch to the map.
void IntroController::AddMainParts(int part)
{
    if (auto* hud = mainHUD.Get())
        hud->Show(hud->current() | HUDPart(part));
}

// Builds the whole chain up front, in the order in which it plays. The lambdas run much later, so
// they look their targets up again at each use instead of keeping pointers from here.
std::vector<IntroStep> IntroController::Steps()
{
    // Throws instead of returning null, as the repair cannot be shown without the building. The
    // exception reaches StartIntro or Update, which clean up.
    auto mainBuilding = [this]() -> town::BuildingController& {
        if (!main)
            throw std::runtime_error("the town has no main building");
        return *main;
    };
    std::vector<IntroStep> steps;
    // Its done test is true at any time, so this step only sets the stage with the scenery and the
    // ruin, and the first Update goes straight on to the welcome.
    steps.push_back({"PlayCutscene",
        [this, mainBuilding] {
            if (auto* skip = skipButton.Get())
                skip->SetActive(false);
            if (auto* scenery = props.Get())
                scenery->SetActive(true);
            town::BuildingController& building = mainBuilding();
            if (building.ruin)
                building.ruin->SetActive(true);
            if (building.built)
                building.built->SetActive(false);
        },
        [](double) { return true; }, {}});
    steps.push_back(ButtonStep("Welcome", [this] {
        if (_soundLowered && Settings::SOUND.IsEnabled())
            SoundController::SetChannelVolume(SoundChannel::SFX, _sfxVol);
        // The flag falls even when the player has switched the channel off meanwhile, so Cleanup
        // does not set the level again.
        _soundLowered = false;
        if (_musicRaised && Settings::MUSIC.IsEnabled()) {
            SoundController::SetChannelVolume(SoundChannel::MUSIC, _musicVol);
            scene::sound::MusicTrack::DEFAULT.Play();
        }
        _musicRaised = false;
        if (auto* own = town.Get())
            if (auto* camera = own->cameraController.Get(); camera && camera->surface)
                camera->surface->SetActive(true);
        auto user = models::Models::user();
        // The name is the player's own text: it goes into the bubble's markup only as a literal.
        const std::string name = scene::ui::StringExtensions::Literal(user ? user->name() : std::string());
        Bubble().Show(models::Localization::Get("intro.welcome", {"name", name}), {0, 0});
    }));
    steps.push_back({"BuildingRepair",
        [this, mainBuilding] {
            Bubble().Hide();
            if (auto* icon = mainBuilding().upgradingIcon)
                icon->SetActive(true);
        },
        [mainBuilding](double elapsed) {
            town::BuildingController& building = mainBuilding();
            // The share is capped at 1 because the last frame can overshoot: after 1.5 of the 3
            // seconds it is 0.5, shown as 50 percent, and after 3.2 seconds it is still 100
            // percent.
            if (building.infoText)
                building.infoText->SetText(engine::Culture::Current().FormatNumber(std::min(1.0, elapsed / REPAIR_SECONDS), "P0"));
            return elapsed >= REPAIR_SECONDS;
        },
        [mainBuilding] {
            // Takes the progress display down and swaps the ruin that the first step showed for
            // the finished building.
            town::BuildingController& building = mainBuilding();
            if (building.infoText)
                building.infoText->GetGameObject().SetActive(false);
            if (building.upgradingIcon)
                building.upgradingIcon->SetActive(false);
            if (building.built)
                building.built->SetActive(true);
            if (building.ruin)
                building.ruin->SetActive(false);
        }});
    steps.push_back(ButtonStep("BuildingMenu",
        [this] {
            Bubble().Show(models::Localization::Get("intro.building"), {-380, -275});
            AddMainParts(int(HUDPart::BOTTOM_LEFT));
            if (auto* overlay = Overlay(mainHUD.Get(), &scene::ui::MainHUD::introOverlayBuild))
                overlay->Enable().Animate(true);
        },
        [this] {
            if (auto* overlay = Overlay(mainHUD.Get(), &scene::ui::MainHUD::introOverlayBuild))
                overlay->Animate(false).Transparent(true);
        }));
    // Appends to the same list, so the place of this call decides when the battle and the map are
    // played.
    _firstBattle.AddSteps(steps);
    steps.push_back(ButtonStep("Recruit",
        [this] {
            // The battle steps switched the HUD to the attack setup's views, so the main view has
            // to be asked for again before its parts are extended.
            ShowViews(hudCtl.Get(), HUDView::MAIN | HUDView::INTRO);
            Bubble().Show(models::Localization::Get("intro.recruit"), {-325, 145});
            AddMainParts(int(HUDPart::MIDDLE_LEFT));
            if (auto* left = Overlay(mainHUD.Get(), &scene::ui::MainHUD::introOverlayLeft))
                left->Enable().Animate(false).Transparent(true);
            if (auto* recruit = Overlay(mainHUD.Get(), &scene::ui::MainHUD::introOverlayRecruit))
                recruit->Enable().Animate(true);
        },
        [this] {
            if (auto* recruit = Overlay(mainHUD.Get(), &scene::ui::MainHUD::introOverlayRecruit))
                recruit->Animate(false).Transparent(true);
        }));
    steps.push_back(ButtonStep("Switch",
        [this] {
            ShowViews(hudCtl.Get(), HUDView::MAIN | HUDView::INTRO);
            Bubble().Show(models::Localization::Get("intro.map"), {380, -275});
            AddMainParts(int(HUDPart::BOTTOM_RIGHT));
            if (auto* overlay = Overlay(mainHUD.Get(), &scene::ui::MainHUD::introOverlayMap))
                overlay->Enable().Animate(true);
        },
        [this] {
            if (auto* overlay = Overlay(mainHUD.Get(), &scene::ui::MainHUD::introOverlayMap))
                overlay->Animate(false).Transparent(true);
            if (auto* scenery = props.Get())
                scenery->SetActive(false);
            // Back from the map only when the tour went there.
            if (_firstBattle.MapShown())
                if (auto* button = districtButton.Get())
                    button->OnClick();
            if (auto* own = town.Get())
                own->GetCamera().SetState(town::TownCameraController::STATE_DEFAULT);
        }));
    steps.push_back(ButtonStep("QuestHint", [this] {
        ShowViews(hudCtl.Get(), HUDView::MAIN | HUDView::INTRO);
        Bubble().Show(models::Localization::Get("intro.quest"), {0, 0});
    }));
    // Entering the step fixes the two points and the done test reads them in each frame. The two
    // lambdas are separate objects, so the points sit behind shared pointers; captured by value,
    // the done test would see its own untouched copies.
    auto start = std::make_shared<engine::Vector3>();
    auto end = std::make_shared<engine::Vector3>();
    steps.push_back({"QuestMoveIcon",
        [this, start, end] {
            IntroGuide& bubble = Bubble();
            if (auto* speaker = bubble.guide.Get())
                *start = speaker->GetGameObject().GetTransform().Position();
            *end = *start;
            // Without a target the end stays equal to the start, and the bubble fades where it is.
            if (auto* target = questIconTarget.Get())
                *end = target->GetTransform().Position();
        },
        [this, start, end](double elapsed) {
            // Runs from 0 to 1: after 0.425 of the 0.85 seconds it is 0.5, with the speaker half
            // way and the bubble at half alpha. The cap makes the last frame land exactly on the
            // target.
            const float t = float(std::min(1.0, elapsed / QUEST_ICON_SECONDS));
            IntroGuide& bubble = Bubble();
            if (auto* speaker = bubble.guide.Get())
                speaker->GetGameObject().GetTransform().SetPosition(*start + (*end - *start) * t);
            if (auto* group = bubble.display.Get())
                group->SetAlpha(1 - t);
            return t >= 1;
        },
        [this] {
            // Update calls Begin right after this in the same loop, so the tour still reaches
            // Cleanup although its object is already off.
            GetGameObject().SetActive(false);
            AddMainParts(int(HUDPart::MIDDLE_LEFT));
        }});
    return steps;
}

// Returns the position in the list, not the sector's id: with one liberated sector, one under
// attack and then a free one, it is 2. An empty list or one without a free sector gives no value.
std::optional<std::size_t> IntroController::FirstFreeSector(const models::Map& map)
{
    for (std::size_t i = 0; i < map.sectors.size(); ++i)
        if (!map.sectors[i].isLiberated && !map.sectors[i].IsBattleActive())
            return i;
    return std::nullopt;
}

void IntroController::Begin(std::size_t index)
{
    _step = index;
    // The clock starts anew, so the times and limits in the steps count from their own start and
    // not from that of the tour.
    _elapsed = 0;
    // An index past the last step is the regular end. _running falls before Cleanup, which also
    // stops the loop in Update that made this call.
    if (_step >= _steps.size()) {
        _running = false;
        _stepName.clear();
        Cleanup();
        return;
    }
    _stepName = _steps[_step].name;
    engine::Log::Info("intro: " + _stepName);
    // A step may come without an enter, as the wait for the attack setup does, and calling an
    // empty std::function would throw.
    if (_steps[_step].enter)
        _steps[_step].enter();
}

void IntroController::Update()
{
    if (!_running)
        return;
    _elapsed += engine::Runtime::Current().DeltaTime();
    try {
        // Steps that are done at once follow each other within the frame.
        while (_running && _step < _steps.size() && _steps[_step].done(_elapsed)) {
            if (_steps[_step].leave)
                _steps[_step].leave();
            // The new step is tested at once with an elapsed time of 0; what the last step ran
            // over its time is not carried on.
            Begin(_step + 1);
        }
    } catch (const std::exception& e) {
        // An error in a done test, a leave or the next step's enter arrives here, and the tour
        // ends instead of trying the same step again in the next frame.
        _running = false;
        CleanupWithError(e.what());
    }
}

void IntroController::CleanupWithError(const std::string& message)
{
    _running = false;
    // The report has a try of its own, because a failure to send it must not keep the scene in the
    // intro mode.
    try {
        std::make_shared<core::actions::ReportClientError>(std::vector<std::pair<std::string, std::string>>{{"IntroException", message}})
            ->Run();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("intro: the failure could not be reported: ") + e.what());
    }
    engine::Log::Error("intro: " + message);
    // The step that failed may have left the town's or the map's camera in a state of the tour, so
    // both go back to their default.
    if (auto* own = town.Get())
        own->GetCamera().SetState(town::TownCameraController::STATE_DEFAULT);
    if (auto* world = map.Get())
        world->GetCamera().SetState(map::MapCameraController::STATE_DEFAULT);
    Cleanup();
}

// Also runs after a Prepare that broke off half way, so the setting and the volumes are given back
// only where their flags say that they were changed.
void IntroController::Cleanup()
{
    _stepName.clear();
    GetGameObject().SetActive(false);
    ShowViews(hudCtl.Get(), HUDView::MAIN);
    if (auto* hud = mainHUD.Get())
        hud->PrepareForIntro(false);
    if (_levelSetting && models::Models::user() && !Settings::BUILDING_LEVEL.IsEnabled())
        Settings::BUILDING_LEVEL.SetValue(true);
    // A tour that ended before the welcome gives the levels back here.
    if (_soundLowered)
        SoundController::SetChannelVolume(SoundChannel::SFX, _sfxVol);
    if (_musicRaised)
        SoundController::SetChannelVolume(SoundChannel::MUSIC, _musicVol);
    _soundLowered = _musicRaised = false;
    _mapCamera = {};
    BattlesInIntro(false);
    if (auto* own = town.Get())
        own->PrepareForIntro(false);
    if (auto* guide = introGuide.Get())
        guide->Hide();
    // This comes last, as the lines above still work with this object and its members.
    engine::Object::Destroy(GetGameObject());
}

} // namespace vorlApp::progression::intro
