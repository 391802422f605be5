/*
 * Brings the town scene in line with the town, map, group, user and wares models, and turns taps
 * into selections, menus and icon actions. The model handlers find their buildings in _buildings,
 * which DoInit fills by object tag; until then they have no building to update. _visitMode is the
 * shared gate: while it is set, for a visit or for the intro, the model handlers and ProcessTouch
 * return at once. What they skip is not queued, so ResetTownVisit clears the flag and runs the
 * handlers by hand. Group colours take one path: a method sets _groupColor, then
 * ColorizeTownDecoration hands it to the renderers.
 */
#include "town/TownController.h"

#include "base/Debug.h"
#include "base/Errors.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/scene/Runtime.h"
#include "models/Group.h"
#include "town/ATownPart.h"
#include "models/Map.h"
#include "models/Models.h"
#include "models/Town.h"
#include "models/User.h"
#include "models/Wares.h"
#include "models/profiles/IGroupProfile.h"
#include "models/profiles/IUserProfileable.h"
#include "town/BuildingController.h"
#include "town/BuildingMenu.h"
#include "town/DecorationController.h"
#include "town/DecorationWaresIcon.h"
#include "town/GroupPatch.h"
#include "town/TownCameraController.h"
#include "town/TownUi.h"
#include "town/WareShops.h"
#include "town/WaresIcon.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace vorlApp::town {

using models::Models;
using models::profiles::IProfile;
using models::profiles::IUserProfileable;

namespace {

constexpr engine::Color Rgb(int r, int g, int b)
{
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1};
}

} // namespace

// Keyed by the background number of a group's logo. A number outside this table makes ColourOfLogo
// return nothing, and the town is then shown as neutral.
const std::map<int, engine::Color> TownController::groupColors = {
    {1, Rgb(74, 74, 74)},   {2, Rgb(210, 74, 74)},   {3, Rgb(43, 123, 73)},  {4, Rgb(68, 100, 163)},
    {5, Rgb(241, 108, 224)}, {6, Rgb(235, 235, 235)}, {7, Rgb(244, 203, 0)},
};

// Each tag is also the name ProcessTouch passes to ShowWindow, so a tag added here needs a window
// of the same name.
const std::set<std::string, std::less<>> TownController::specialEventTags = {"xmasEvent", "halloweenEvent", "halloweenBoss"};

scene::ACameraController& TownController::GetCamera()
{
    // For callers that cannot go on without a camera; methods that can do without one ask
    // cameraController themselves and test for null.
    return RequireCamera(cameraController.Get());
}

scene::ViewStatePtr TownController::CreateDefaultState()
{
    return std::make_shared<DefaultState>(*this);
}

scene::ViewStatePtr TownController::CreateDefenseState()
{
    return std::make_shared<BattleDefenseState>(*this);
}

void TownController::PlayIntro()
{
    if (TownCameraController* camera = cameraController.Get())
        camera->PlayIntro();
}

void TownController::DoInit()
{
    // Cleared first, so that a second run does not trip over the entries of the first.
    _buildings.clear();
    for (BuildingController* building : buildingList) {
        const std::string& type = building->GetGameObject().Tag();
        // emplace keeps the first entry and reports the duplicate. Two buildings with one tag
        // therefore stop the initialisation here, before the decorations, the birds and the camera
        // state are set up.
        if (!_buildings.emplace(type, building).second)
            throw ArgumentException("An item with the same key has already been added. Key: " + type);
    }
    for (DecorationController* decoration : townDecorations)
        decoration->Init();
    ShowBirds();
    GetCamera().SetState(TownCameraController::STATE_DEFAULT);
}

void TownController::OnEnable()
{
    // Each source calls at once when its model is there, which brings the scene up to date.
    _subscriptions.push_back(models::Town::Changed.Add([this] { OnTownChanged(); }));
    _subscriptions.push_back(models::Map::Changed.Add([this] { OnMapChanged(); }));
    _subscriptions.push_back(models::Group::Changed.Add([this] { OnGroupChanged(); }));
    // One listener serves both models; the mask it receives tells OnUserOrWaresChanged which parts
    // to redo.
    _subscriptions.push_back(Models::AddListener(Models::Types::user | Models::Types::wares,
                                                 [this](Models::Types types) { OnUserOrWaresChanged(static_cast<int>(types)); }));
}

void TownController::OnDisable()
{
    // OnEnable appends to this list, so without the clearing each further enable would add another
    // set of handlers.
    _subscriptions.clear();
}

// Runs the step on each building and logs a std::exception together with the building's type, so
// one building that fails does not keep the rest from being updated. Exceptions of other kinds
// pass through to the caller. The text in what only names the operation in the log.
template<class Step>
void TownController::ForEachBuilding(const char* what, Step&& step)
{
    for (auto& [type, building] : _buildings) {
        try {
            step(type, *building);
        } catch (const std::exception& e) {
            core::Debug::LogException(e, fmt::format("{} of the building \"{}\"", what, type));
        }
    }
}

void TownController::OnTownChanged()
{
    if (_visitMode)
        return;
    auto town = Models::town();
    if (!town)
        return;
    ForEachBuilding("OnTownChanged", [&town](const std::string& type, BuildingController& building) {
        const models::Town::Building* entry = town->buildings.Find(type);
        // Thrown inside the step, so ForEachBuilding catches it: a missing entry costs one log
        // line, and the building keeps the data it had.
        if (!entry)
            throw KeyNotFoundException("town.buildings has no entry \"" + type + "\"");
        building.SetData(*entry);
    });
}

void TownController::OnMapChanged()
{
    // The transports are the own town's: its icons wait for the end of a visit, as the other
    // models do.
    if (_visitMode)
        return;
    auto map = Models::map();
    if (!map)
        return;
    for (const auto& [key, transport] : map->transports) {
        // From ware type to shop to building: a ware without a shop, or a shop with no building in
        // this scene, is skipped without a log line.
        const auto shop = WareShops::WARETYPE_TO_SHOP.find(transport.wareType);
        BuildingController* building = shop == WareShops::WARETYPE_TO_SHOP.end() ? nullptr : Building(shop->second);
        if (!building)
            continue;
        try {
            building->AdjustTransportIcon(shop->second, transport);
        } catch (const std::exception& e) {
            core::Debug::LogException(e, "OnMapChanged of the transport \"" + key + "\"");
        }
    }
}

void TownController::OnGroupChanged()
{
    if (_visitMode)
        return;
    auto user = Models::user();
    auto group = Models::group();
    // Both models are needed: a user who has a group still gets the neutral town until the group
    // itself is there, and a user who left one goes back to neutral.
    if (user && user->hasGroup() && group)
        ShowAsGroupTown(*group);
    else
        ShowAsNeutralTown();
}

void TownController::OnUserOrWaresChanged(int types)
{
    if (_visitMode)
        return;
    // The user part comes first because it rebuilds _activeVisitTownDecorations, the list that
    // AdjustAllWaresIcons walks at the end. A change of wares alone keeps the list as it is,
    // unless it is empty, and just refreshes the icons.
    if (types & static_cast<int>(Models::Types::user))
        UpdateTownDecorations();
    if (types & static_cast<int>(Models::Types::wares)) {
        // Only the key of an entry is used here; the building is told its type and not the waiting
        // amount. Types without a building in the scene are passed over.
        if (auto wares = Models::wares())
            for (const auto& [type, waiting] : wares->buildings) {
                BuildingController* building = Building(type);
                if (!building)
                    continue;
                try {
                    building->AdjustWaresIcon(type);
                } catch (const std::exception& e) {
                    core::Debug::LogException(e, "OnUserOrWaresChanged of the building \"" + type + "\"");
                }
            }
        if (_activeVisitTownDecorations.empty())
            UpdateTownDecorations();
    }
    AdjustAllWaresIcons();
}

void TownController::UpdateTownDecorations()
{
    _activeVisitTownDecorations.clear();
    std::shared_ptr<const IUserProfileable> user = Models::user();
    // MaybeShow stands on the left of the && because it must run for every decoration, also for
    // one without a visitIcon. The list then holds those that are shown and have such an icon.
    for (DecorationController* decoration : townDecorations)
        if (decoration->MaybeShow(user) && decoration->visitIcon)
            _activeVisitTownDecorations.push_back(decoration);
}

void TownController::AdjustAllWaresIcons()
{
    auto wares = Models::wares();
    for (DecorationController* decoration : _activeVisitTownDecorations) {
        try {
            // Entries are found by the decoration's position. Without wares, or without an entry
            // for that position, the decoration is still called, with null, so that it hears that
            // nothing is waiting.
            const models::Wares::DecorationWares* waiting = wares ? wares->decorations.Find(decoration->GetPosition()) : nullptr;
            decoration->AdjustWaresIcon(waiting);
        } catch (const std::exception& e) {
            core::Debug::LogException(e, fmt::format("AdjustAllWaresIcons of the decoration {}", decoration->decorationID));
        }
    }
}

BuildingController* TownController::Building(const std::string& type) const
{
    auto found = _buildings.find(type);
    return found == _buildings.end() ? nullptr : found->second;
}

// A branch that handles the tap returns. Any other tap, including one whose tag matches but whose
// parent or component is missing, falls through to the end, which closes the menu and the window
// and drops the selection. go may be null; its tag is read only when there is an object.
void TownController::ProcessTouch(engine::Vector2 pos, engine::GameObject* go)
{
    if (_visitMode)
        return;
    const std::string tag = go ? go->Tag() : std::string();
    if (tag == BuildingController::TAG) {
        // The tapped object lies two levels below its building: the grandparent carries the tag
        // that is the key in _buildings and the type BuildingMenu opens for.
        engine::GameObject* parent = go->Parent();
        engine::GameObject* building = parent ? parent->Parent() : nullptr;
        if (building) {
            SelectBuilding(building->Tag());
            BuildingMenu::Open(building->Tag());
            return;
        }
    } else if (tag == WaresIcon::TAG) {
        if (auto* icon = go->GetComponent<WaresIcon>()) {
            icon->OnClick(pos);
            return;
        }
    } else if (specialEventTags.contains(tag)) {
        TownUi::ShowWindow(tag);
        return;
    } else if (tag == DecorationWaresIcon::TAG) {
        if (auto* icon = go->GetComponent<DecorationWaresIcon>()) {
            icon->TransferWares(pos);
            return;
        }
    }
    TownUi::HideBuildingMenu();
    TownUi::HideWindow(CloseSound::IfOpen);
    UnselectAllBuildings();
}

// At most one building ends up selected, since the keys are unique. A type that is not in the map
// unselects them all.
void TownController::SelectBuilding(const std::string& type)
{
    for (auto& [key, building] : _buildings) {
        if (key == type)
            building->Select();
        else
            building->Unselect();
    }
}

// Works as SelectBuilding does, but on the hover mark alone; the selection is left as it is.
void TownController::HoverBuilding(const std::string& type)
{
    for (auto& [key, building] : _buildings) {
        if (key == type)
            building->Hover();
        else
            building->Unhover();
    }
}

void TownController::UnselectAllBuildings()
{
    for (auto& [key, building] : _buildings)
        building->Unselect();
}

void TownController::UnhoverAllBuildings()
{
    for (auto& [key, building] : _buildings)
        building->Unhover();
}

void TownController::UnhoverAndUnselectAllBuildings()
{
    for (auto& [key, building] : _buildings)
        building->UnhoverAndUnselect();
}

void TownController::VisitTown(std::shared_ptr<const IProfile> userProfileable)
{
    // Checked before anything is touched, so a null profile leaves the town as it was.
    if (!userProfileable)
        throw ArgumentNullException("userProfileable");
    // Null for a profile that is no IUserProfileable. Such a town gets neutral colours and all its
    // buildings, and its decorations are given a null profile.
    auto visitable = std::dynamic_pointer_cast<const IUserProfileable>(userProfileable);
    // Set before the scene is changed: from here on a change of the player's own models no longer
    // reaches the scene.
    _visitMode = true;
    if (TownCameraController* camera = cameraController.Get())
        camera->IgnoreLayer(TownCameraController::IGNORE_DURING_VISIT_LAYER);
    _owner = userProfileable;
    if (visitable && visitable->group())
        ShowAsGroupTown(*visitable->group());
    else
        ShowAsNeutralTown();
    std::vector<std::string> built;
    if (visitable)
        built = visitable->builtBuildings();
    // With a list of "a" and "b", building "c" gets false. A visitable profile with an empty list
    // gets false for every building, unlike a profile without a list.
    ForEachBuilding("VisitTown", [&](const std::string& type, BuildingController& building) {
        // A computer opponent's town has no list of its own: it stands complete.
        building.SetSimple(!visitable || std::find(built.begin(), built.end(), type) != built.end());
    });
    DecorateTown(visitable);
    HideOwnIcons();
    TownUi::HideBuildingMenu();
    TownUi::HideWindow(CloseSound::IfOpen);
    UnhoverAndUnselectAllBuildings();
}

void TownController::HideOwnIcons()
{
    // The icons stay off during the visit as far as the model handlers go, because these return
    // early; ResetTownVisit runs them again afterwards.
    for (auto& [type, building] : _buildings)
        if (building->waresIcon)
            building->waresIcon->GetGameObject().SetActive(false);
    for (DecorationController* decoration : townDecorations)
        if (decoration->waresIcon)
            decoration->waresIcon->GetGameObject().SetActive(false);
}

void TownController::ResetTownVisit()
{
    // This has to come first: with the flag still set, the four handlers below would return
    // without doing anything.
    _visitMode = false;
    if (TownCameraController* camera = cameraController.Get())
        camera->UnignoreLayer(TownCameraController::IGNORE_DURING_VISIT_LAYER);
    OnTownChanged();
    OnMapChanged();
    OnGroupChanged();
    OnUserOrWaresChanged(static_cast<int>(Models::Types::user | Models::Types::group | Models::Types::wares));
}

// Replaces the profile of the town being visited and redoes its decorations only; colours and
// buildings stay as VisitTown set them. Outside a visit it logs an error and keeps the old owner.
void TownController::UpdateOwner(std::shared_ptr<const IProfile> profile)
{
    if (!_visitMode) {
        core::Debug::LogError("UpdateOwner(), but not in visitMode");
        return;
    }
    _owner = profile;
    DecorateTown(std::dynamic_pointer_cast<const IUserProfileable>(profile));
}

void TownController::DecorateTown(const std::shared_ptr<const IUserProfileable>& profile)
{
    // Unlike UpdateTownDecorations, this leaves _activeVisitTownDecorations alone, so the list
    // still describes the player's own town.
    for (DecorationController* decoration : townDecorations)
        decoration->MaybeShow(profile);
}

void TownController::ShowAsGroupTown(const models::profiles::IGroupProfile& group)
{
    const std::optional<engine::Color> colour = ColourOfLogo(group.image(), &GroupLogo::background);
    if (!colour) {
        ShowAsNeutralTown();
        return;
    }
    _groupColor = *colour;
    ColorizeTownDecoration();
    // Parse has a result here: ColourOfLogo returned a colour only after parsing this same image.
    if (groupPatch)
        groupPatch->ShowLogo(*GroupLogo::Parse(group.image()));
}

// The member pointer picks which number of the logo is looked up. With the background as key, 2
// gives the red (210, 74, 74), while 9 is not in the table and gives a warning and no colour, just
// as an image that does not parse.
std::optional<engine::Color> TownController::ColourOfLogo(const std::string& image, int GroupLogo::*key)
{
    const std::optional<GroupLogo> logo = GroupLogo::Parse(image);
    auto colour = logo ? groupColors.find((*logo).*key) : groupColors.end();
    if (colour == groupColors.end()) {
        core::Debug::LogWarning("group image \"" + image + "\" is not a logo of three numbers with a colour; the town shows no group");
        return std::nullopt;
    }
    return colour->second;
}

void TownController::ShowAsNeutralTown()
{
    _groupColor = groupDefaultColor;
    ColorizeTownDecoration();
    if (groupPatch)
        groupPatch->Show(false);
}

// Puts the standing wall in place of the ruin as well as changing the colour. The wall, the ruin
// and the patch are optional in a scene.
void TownController::ShowAsNpcTown()
{
    if (wallRuin)
        wallRuin->SetActive(false);
    if (wall)
        wall->SetActive(true);
    _groupColor = npcColor;
    ColorizeTownDecoration();
    if (groupPatch)
        groupPatch->Show(false);
}

// Must follow each change of _groupColor, since the renderers get the colour only through this
// block.
void TownController::ColorizeTownDecoration()
{
    _groupColorBlock.SetColor(engine::Shader::COLOR_ID, _groupColor);
    for (engine::Renderer* renderer : groupColorMeshRenderers)
        renderer->SetPropertyBlock(_groupColorBlock);
}

void TownController::ShowWalkingPedestrians(bool show)
{
    if (walkingPedestrians)
        walkingPedestrians->SetActive(show);
}

void TownController::ShowBirds()
{
    if (!birds)
        return;
    // Back to the start before the flock is shown, or Update would find it beyond birdStop and
    // hide it again.
    birds->GetTransform().SetPosition(birdStart);
    birds->SetActive(true);
}

void TownController::Update()
{
    if (!birds || !birds->ActiveSelf())
        return;
    engine::Transform& flock = birds->GetTransform();
    // Scaled by the frame's duration, so the speed does not depend on the frame rate: a birdSpeed
    // of 2 and a frame of 0.02 move the flock by 0.04 along x.
    flock.SetPosition(flock.Position() + engine::Vector3{birdSpeed * static_cast<float>(engine::Runtime::Current().DeltaTime()), 0, 0});
    if (flock.Position().x >= birdStop.x) {
        // Hiding the flock also stops the movement, through the test at the top, until ShowBirds
        // runs. The delay is 15 plus the random draw, so a draw of 20 gives 35.
        birds->SetActive(false);
        Invoke(15 + engine::Random::Range(0, 45), [this] { ShowBirds(); });
    }
}

void TownController::PrepareForIntro(bool introRunning)
{
    // Borrows the visit flag: during the intro, model changes and taps are ignored just as on a
    // visit.
    _visitMode = introRunning;
    TownCameraController* camera = cameraController.Get();
    if (camera && camera->surface)
        camera->surface->SetActive(!introRunning);
    if (groupPatch)
        groupPatch->Show(!introRunning);
    for (DecorationController* decoration : townDecorations)
        decoration->GetGameObject().SetActive(!introRunning);
    // The parts are weak references; one that no longer exists is skipped.
    for (const auto& part : townParts)
        if (ATownPart* added = part.Get())
            added->PrepareForIntro(introRunning);
    if (introRunning) {
        GetCamera().SetState(TownCameraController::STATE_INTRO_END);
        if (camera)
            camera->OnIntroStart();
        return;
    }
    // Runs after the decorations and parts are active again and before the camera announces the
    // end, so the scene has caught up with the models when the UI returns. Its group handler also
    // has the last word on the patch switched on above, which a neutral town hides again.
    ResetTownVisit();
    if (camera)
        camera->OnIntroEnd();
}

} // namespace vorlApp::town
