/*
 * Shows one building of the town scene: its model or ruin, an info text with level or upgrade
 * progress, a tint for hovering and selection, and an icon for wares or transports. SetData drives
 * the first two: it sets the level, then starts or clears the upgrade display, whose timer
 * rewrites the percentage until the job ends. _nextBuilding is the shared sign that a job is
 * shown, and it decides the text's content, size and visibility. The pointer events and selection
 * calls change two flags that CurrentTint turns into one colour.
 */
#include "town/BuildingController.h"

#include "base/Errors.h"
#include "core/TimerController.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "models/Settings.h"
#include "models/Wares.h"
#include "models/constants/Lookup.h"
#include "town/BuildingModel.h"
#include "town/WaresIcon.h"

#include <string>

namespace vorlApp::town {

using models::Models;
using models::constants::At;
using models::constants::Loaded;

void BuildingController::Start()
{
    _buildingLevelChanged = models::types::Settings::BUILDING_LEVEL.Changed.Add([this](bool) { SetInfoTextVisibility(); });
}

void BuildingController::OnEnable()
{
    SetInfoTextVisibility();
}

void BuildingController::OnDisable()
{
    ClearTimer();
}

void BuildingController::SetData(const models::Town::Building& building)
{
    SetLevel(building.level);
    // Must precede the check below, which relies on _nextBuilding being up to date. With a job
    // running the text belongs to the percentage; otherwise it is the level, or empty at level 0.
    SetUpgradeInfo(building.GetNext());
    if (!_nextBuilding)
        SetInfoText(building.level > 0 ? std::to_string(building.level) : std::string());
}

// Built model and ruin exclude each other: level 1 and up shows the model, 0 or less the ruin.
// Either object may be absent.
void BuildingController::SetLevel(int level)
{
    if (built) {
        built->SetActive(level > 0);
        if (level > 0)
            if (auto* model = built->GetComponent<BuildingModel>())
                model->ShowLevel(level);
    }
    if (ruin)
        ruin->SetActive(level <= 0);
}

void BuildingController::SetUpgradeInfo(const models::Town::NextEntry* nextBuilding)
{
    // Cleared on both paths, so the timer of an earlier job cannot go on writing into the text.
    ClearTimer();
    if (!nextBuilding) {
        ClearUpgradeInfo();
        return;
    }
    // Repeated calls for the job already shown renew its data and timer without another log entry.
    if (!_nextBuilding || _nextBuilding->nextID != nextBuilding->nextID)
        engine::Log::Info("town: \"" + nextBuilding->type + "\" shows its upgrade, job " + std::to_string(nextBuilding->nextID));
    _nextBuilding = *nextBuilding;
    if (upgradingIcon)
        upgradingIcon->SetActive(true);
    // Needs _nextBuilding set, since that switches to the progress font size and shows the text
    // even when level display is turned off.
    SetInfoTextVisibility();
    _timer = core::TimerController::RegisterTimer(
        nextBuilding->dtEnd, [this](double remaining) { OnSecondTick(remaining); }, 1, [this] { ClearUpgradeInfo(); });
}

void BuildingController::OnSecondTick(double remaining)
{
    if (!_nextBuilding)
        return;
    const double duration = engine::ToSeconds(_nextBuilding->dtEnd - _nextBuilding->dtStart);
    // A job that starts where it ends is done; its share of time would divide by zero.
    double progress = duration > 0 ? 1 - remaining / duration : 1;
    // Keeps the share within 0 to 1 when the remaining time lies outside the job. For 200 seconds,
    // 50 remaining gives 0.75, 250 remaining gives -0.25 and becomes 0, and -10 remaining gives
    // 1.05 and becomes 1.
    progress = progress < 0 ? 0 : (progress > 1 ? 1 : progress);
    SetInfoText(engine::Culture::Current().FormatNumber(progress, "P0"));
}

void BuildingController::SetInfoText(const std::string& text)
{
    // Unchanged text is not set again. The percentage of a 1000-second job changes only about
    // every ten seconds, so most ticks end here.
    if (infoText && infoText->GetText() != text)
        infoText->SetText(text);
}

void BuildingController::ClearUpgradeInfo()
{
    _nextBuilding.reset();
    if (upgradingIcon)
        upgradingIcon->SetActive(false);
    SetInfoTextVisibility();
}

// Shows the building without town data: level 1 when shown, the ruin otherwise, and in both cases
// no upgrade.
void BuildingController::SetSimple(bool show)
{
    SetLevel(show ? 1 : 0);
    ClearTimer();
    _nextBuilding.reset();
    if (upgradingIcon)
        upgradingIcon->SetActive(false);
    SetInfoTextVisibility();
}

// The text is visible when the level setting is on or a job is running. Callers change
// _nextBuilding first and then call this.
void BuildingController::SetInfoTextVisibility()
{
    if (!infoText)
        return;
    const bool levels = models::types::Settings::BUILDING_LEVEL.IsEnabled();
    const bool upgrading = _nextBuilding.has_value();
    if (!levels && !upgrading) {
        infoText->GetGameObject().SetActive(false);
        return;
    }
    infoText->SetResizeTextMaxSize(upgrading ? PROGRESS_FONT_SIZE : LEVEL_FONT_SIZE);
    infoText->GetGameObject().SetActive(true);
}

void BuildingController::ClearTimer()
{
    _timer.Reset();
}

void BuildingController::ScaleUI()
{
    const engine::Camera* camera = engine::Camera::Main();
    if (!ui || !camera)
        return;
    const float d = engine::Vector3::Distance(camera->GetTransform().Position(), ui->Position());
    // Scale grows with the distance to the camera, 1 at 17 units and 2 at 34, so that under a
    // perspective camera the label keeps about the same size on screen.
    ui->SetLocalScale({d / 17, d / 17, 1});
}

void BuildingController::Hover()
{
    if (_hovered)
        return;
    _hovered = true;
    UpdateShader();
}

void BuildingController::Unhover()
{
    if (!_hovered)
        return;
    _hovered = false;
    UpdateShader();
}

void BuildingController::Select()
{
    if (_selected)
        return;
    _selected = true;
    UpdateShader();
}

void BuildingController::Unselect()
{
    if (!_selected)
        return;
    _selected = false;
    UpdateShader();
}

// Drops both flags with a single shader update, where Unhover followed by Unselect could need two.
void BuildingController::UnhoverAndUnselect()
{
    if (!_hovered && !_selected)
        return;
    _hovered = false;
    _selected = false;
    UpdateShader();
}

engine::Color BuildingController::CurrentTint() const
{
    // Selection wins over hovering, so moving the pointer over a selected building does not change
    // its colour.
    return _selected ? selectedColor : (_hovered ? hoveredColor : defaultColor);
}

void BuildingController::UpdateShader()
{
    _colorBlock.SetColor(engine::Shader::COLOR_ID, CurrentTint());
    for (engine::Renderer* renderer : _renderers)
        renderer->SetPropertyBlock(_colorBlock);
}

void BuildingController::AdjustWaresIcon(const std::string& buildingType)
{
    if (!waresIcon)
        throw ArgumentException("buildingType = " + buildingType + " doesn't have a waresIcon");
    const std::string& resource = At(Loaded(Models::con(), "con")->buildings, buildingType, "con.buildings").resource;
    auto town = Loaded(Models::town(), "town");
    const double maximum = At(town->maxProduction, resource, "town.maxProduction");
    const models::Wares::BuildingWares& waiting = At(Loaded(Models::wares(), "wares")->buildings, buildingType, "wares.buildings");
    // The icon appears above one percent of the town's maximum production of this resource: with a
    // maximum of 500, exactly 5 waiting wares keep it hidden and 6 show it.
    waresIcon->GetGameObject().SetActive(waiting.wares > maximum * 0.01);
    // Rotation follows how full the building's own store is, colour how full the town's store of
    // the resource is.
    waresIcon->AdjustRotation(waiting.wares, waiting.maxWares);
    waresIcon->AdjustColor(town->wares[resource], town->maxWares[resource]);
}

void BuildingController::AdjustTransportIcon(const std::string& buildingType, const models::Map::Transport& transport)
{
    if (!waresIcon)
        throw ArgumentException("buildingType = " + buildingType + " doesn't have a transportIcon");
    // Visible just while the transport is unloading. The colour then follows the town's stock of
    // the transported ware, not a resource of the building.
    waresIcon->GetGameObject().SetActive(transport.IsUnloading());
    auto town = Loaded(Models::town(), "town");
    waresIcon->AdjustColor(town->wares[transport.wareType], town->maxWares[transport.wareType]);
}

void BuildingController::OnPointerEnter(engine::PointerEventData&)
{
    Hover();
}

void BuildingController::OnPointerExit(engine::PointerEventData&)
{
    Unhover();
}

} // namespace vorlApp::town
