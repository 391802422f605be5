/*
 * Adds the battle and map steps to the tour's list. The battle steps lead from a hint to the
 * attack setup, place the units, press the start button for the player and wait until the playback
 * is over. The map steps then show the sector, its region and the map's default view, each waiting
 * for the camera. They share a few members: BattlePrepare stores the sector that the colouring
 * looks up later, and _camReady is cleared before a camera move and read by CameraArrived. A step
 * that cannot go on throws, which ends the whole tour in IntroController.
 */
#include "progression/intro/IntroFirstBattle.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "battle/BattleStartController.h"
#include "battle/BattleStartHud.h"
#include "battle/StartPositionController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "map/MapColors.h"
#include "map/MapController.h"
#include "map/RegionController.h"
#include "map/Sector.h"
#include "models/Localization.h"
#include "models/Map.h"
#include "models/Models.h"
#include "models/Town.h"
#include "models/profiles/NpcProfile.h"
#include "progression/intro/IntroController.h"
#include "progression/intro/IntroGuide.h"
#include "town/BattleLocationTowns.h"
#include "town/battle/BattleTargetModel.h"
#include "ui/GameController.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/transitions/Transitions.h"
#include "ui/windows/ToggleMapButton.h"

namespace vorlApp::progression::intro {
namespace {

using scene::ui::HUDView;
using scene::transitions::Transitions;

void ShowViews(scene::ui::HeadUpDisplayController* hud, HUDView views)
{
    if (hud)
        hud->Show(views);
}

} // namespace

// The battle steps must come first, since BattlePrepare chooses the sector that the map steps
// colour.
void IntroFirstBattle::AddSteps(std::vector<IntroStep>& steps)
{
    AddBattleSteps(steps);
    AddMapSteps(steps);
}

void IntroFirstBattle::AddBattleSteps(std::vector<IntroStep>& steps)
{
    // The setup is looked up at each use, because the steps run long after this method has
    // returned and hold only a weak way to it.
    auto setup = [this]() -> battle::BattleStartController& {
        battle::BattleStartController* start = _intro.battleStartController.Get();
        if (!start)
            throw std::runtime_error("the computer opponents' location has no attack setup");
        return *start;
    };
    // An empty reference counts as not shown, and so does an object whose parent is switched off.
    auto shown = [](const engine::WeakRef<engine::GameObject>& place) { return place && place->ActiveInHierarchy(); };
    // BattlePrepare is the leave of this step, so it runs once the bubble's button is pressed. If
    // it throws, the next step is not entered.
    steps.push_back(_intro.ButtonStep(
        "BattlePrepare", [this] { _intro.Bubble().Show(models::Localization::Get("intro.battle"), {0, 0}); }, [this] { BattlePrepare(); }));
    steps.push_back({"BattleWaitForUI", {},
        [this, shown](double elapsed) {
            // The setup's HUD shows within the fade to it: a start before the fade ends would have
            // its playback dropped, as the scene root takes one change of view at a time.
            auto* root = scene::GameController::Instance();
            if (shown(_intro.hudCtl ? _intro.hudCtl->battleStart : engine::WeakRef<engine::GameObject>{}) && !(root && root->IsTransitionRunning()))
                return true;
            // A missing HUD never counts as shown, so that case ends here too, once more than 15
            // seconds have passed.
            if (elapsed > IntroController::STEP_TIMEOUT_SECONDS)
                throw std::runtime_error("the attack setup did not show");
            return false;
        },
        {}});
    steps.push_back(_intro.ButtonStep("BattleUnitsHint",
        [this, setup] {
            ShowViews(_intro.hudCtl.Get(), HUDView::START | HUDView::INTRO);
            IntroGuide& bubble = _intro.Bubble();
            // Only the height changes; the bubble keeps the x it had.
            bubble.Show(models::Localization::Get("intro.units"), {bubble.Position().x, 230});
            battle::BattleStartController& start = setup();
            start.EnableFightOverlay(true);
            auto own = models::Models::town();
            const auto units = own ? own->GetUnits() : models::Town::Counts{};
            // Points into the local copy of the counts, which has to live until the units are
            // submitted. Null means that the type is not listed, which is also the case without a
            // town, as the counts are empty then.
            const std::int32_t* troopers = units.Find("trooper");
            if (!troopers)
                throw std::runtime_error("the town has no units of type trooper");
            battle::StartPositionController* first = start.attackerPositions.empty() ? nullptr : start.attackerPositions.front().Get();
            if (!first)
                throw std::runtime_error("the attack setup has no attacker position");
            // Submits the town's whole count to the first position: with 12 troopers in the town,
            // all 12 go there.
            start.OnUnitPageSubmit(*first, "trooper", *troopers);
        },
        [this] { ShowViews(_intro.hudCtl.Get(), HUDView::START); }));
    steps.push_back({"BattleStart",
        [this, setup] {
            battle::BattleStartController& start = setup();
            // Both are cleared before the click, because the done test must judge only the battle
            // that this click starts.
            _battleShown = false;
            _answeredAt.reset();
            battle::BattleStartHud* hud = start.hud();
            if (!hud || !hud->startButton)
                throw std::runtime_error("the attack setup has no start button");
            hud->startButton->OnClick().Invoke();
            start.EnableFightOverlay(false);
            // Read straight after the click, so a battle that was not sent ends the tour here with
            // the numbers placed and owned, instead of leaving the step to wait for an answer.
            if (start.LastStart() == battle::BattleStartController::StartOutcome::NOT_SENT)
                throw std::runtime_error("the attack setup sent no battle (" + std::to_string(start.Placed()) + " of "
                                         + std::to_string(battle::BattleStartController::Owned()) + " units placed)");
        },
        [this, setup, shown](double elapsed) {
            // Repeated in each frame, as the overlay may come up at any moment while the step
            // lasts.
            if (auto* root = scene::GameController::Instance())
                if (engine::GameObject* info = root->infoOverlay.Get(); info && info->ActiveSelf())
                    info->SetActive(false);
            using Outcome = battle::BattleStartController::StartOutcome;
            const Outcome outcome = setup().LastStart();
            if (outcome == Outcome::FAILED)
                throw std::runtime_error("the battle did not start: startBattle ended without a battle");
            const bool starting = shown(_intro.hudCtl ? _intro.hudCtl->battleStart : engine::WeakRef<engine::GameObject>{});
            const bool playing = shown(_intro.hudCtl ? _intro.hudCtl->battlePlay : engine::WeakRef<engine::GameObject>{});
            // Once the playback has been seen this stays true, so the limit below no longer
            // applies and the battle may take as long as it needs.
            _battleShown = _battleShown || playing;
            // The limit counts from the first frame that sees the answer, not from the start of
            // the step: answered at 2 seconds with no playback seen, the step throws once 17
            // seconds have passed.
            if (outcome == Outcome::ANSWERED && !_battleShown) {
                if (!_answeredAt)
                    _answeredAt = elapsed;
                else if (elapsed - *_answeredAt > IntroController::STEP_TIMEOUT_SECONDS)
                    throw std::runtime_error("the battle's playback did not follow its start");
            }
            return outcome == Outcome::ANSWERED && !starting && !playing;
        },
        {}});
}

// Sector and location are checked before the bubble is hidden and the fade begins, so an error
// here starts no change of view.
void IntroFirstBattle::BattlePrepare()
{
    auto world = models::Models::map();
    _sector = world ? IntroController::FirstFreeSector(*world) : std::nullopt;
    if (!_sector)
        throw std::runtime_error("the map has no free sector for the first battle");
    // Points into the map's sector list, so world has to stay in scope until the target is built.
    const models::Map::Sector* free = &world->sectors[*_sector];
    auto* root = scene::GameController::Instance();
    auto* npc = root ? dynamic_cast<town::ABattleLocationTown*>(root->npc.Get()) : nullptr;
    if (!npc)
        throw std::runtime_error("the scene has no location for the computer opponents' battles");
    // The target takes the chosen sector's own id, units and positions, so the battle is set up
    // with what the map holds there.
    town::BattleTargetModel target{free->sectorID, std::make_shared<const models::profiles::NpcProfile>("mafia"), free->units,
        free->positions, "default"};
    if (auto* bubble = _intro.introGuide.Get())
        bubble->Hide();
    Transitions::FadeTo(std::make_shared<town::ABattleLocationTown::BattleStartState>(*npc, std::move(target)));
}

// The arrival is tested before the time, so a camera that arrives in the very frame in which the
// limit passes still counts. The text in where only completes the error message.
bool IntroFirstBattle::CameraArrived(double elapsed, const char* where) const
{
    if (_camReady)
        return true;
    if (elapsed > IntroController::STEP_TIMEOUT_SECONDS)
        throw std::runtime_error(std::string("the map camera did not reach ") + where);
    return false;
}

void IntroFirstBattle::AddMapSteps(std::vector<IntroStep>& steps)
{
    auto world = [this]() -> map::MapController& {
        map::MapController* view = _intro.map.Get();
        if (!view)
            throw std::runtime_error("the scene has no map");
        return *view;
    };
    steps.push_back({"MapSector",
        [this, world] {
            map::MapController& view = world();
            _camReady = false;
            // Without the button _mapShown stays as it was, while the camera move below is still
            // asked for.
            if (auto* button = _intro.mapButton.Get()) {
                button->OnClick();
                _mapShown = true;
            }
            view.ShowIterationRegionDetails();
            // Arriving on the map is no arrival at the intro's pose.
            _camReady = false;
            Transitions::PanReplace(std::make_shared<map::MapController::IntroDetailsState>(view));
        },
        [this](double elapsed) { return CameraArrived(elapsed, "the sector's pose"); }, {}});
    auto sectorView = [this, world]() -> map::Sector& {
        // The index from the model's sector list is used on the region's own list, so the two must
        // keep the same order. A missing region, no chosen sector and an index past the end all
        // lead to the error below.
        map::RegionController* region = world().IterationRegion();
        map::Sector* sector = region && _sector && *_sector < region->sectors.size() ? region->sectors[*_sector].Get() : nullptr;
        if (!sector)
            throw std::runtime_error("the map shows no sector " + (_sector ? std::to_string(*_sector) : std::string("(none)")));
        return *sector;
    };
    steps.push_back({"MapColoring",
        [this, sectorView] {
            _coloured = false;
            sectorView().SetColor(map::MapColors::battledSector);
        },
        [this, sectorView](double elapsed) {
            // The battled colour stays for the first second, then the conquered one is set once,
            // with _coloured keeping later frames from setting it again. The step ends after 3
            // seconds; a frame that jumps from 0.9 to 3.5 sets the colour and ends it in one call.
            if (elapsed > IntroController::COLOUR_SECONDS && !_coloured) {
                sectorView().SetColor(map::MapColors::conqueredSector);
                _coloured = true;
            }
            return _coloured && elapsed > IntroController::MAP_SECONDS;
        },
        {}});
    steps.push_back({"MapRegion",
        [this, world] {
            map::MapController& view = world();
            // Cleared before the move: still set from the sector's pose, it would end this step at
            // once, before the camera has moved.
            _camReady = false;
            view.HideIterationRegionDetails();
            Transitions::PanReplace(std::make_shared<map::MapController::IntroOverviewState>(view));
        },
        [this](double elapsed) { return CameraArrived(elapsed, "the region's pose"); }, {}});
    steps.push_back({"MapDefault",
        [this, world] {
            map::MapController& view = world();
            _camReady = false;
            // The last move goes to the state that the map makes as its own default, which takes
            // it out of the two intro states used before.
            Transitions::PanReplace(view.CreateDefaultState());
        },
        [this](double elapsed) { return CameraArrived(elapsed, "the map's default pose"); }, {}});
}

} // namespace vorlApp::progression::intro
