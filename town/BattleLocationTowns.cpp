/*
 * Stages battles at the battle locations: fixed camera positions, the start and play view states,
 * and the Halloween town's colours. The start state prepares the staging and hands it over to the
 * play state of the same location, which takes it down when left; every other way out of the start
 * state takes it down there. The Halloween town collects its tintable materials in DoInit and
 * repaints them when the group model changes, falling back to a neutral look when no group colour
 * can be found.
 */
#include "town/BattleLocationTowns.h"

#include "base/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "models/Group.h"
#include "models/Models.h"
#include "models/User.h"
#include "models/profiles/IGroupProfile.h"
#include "town/DecorationController.h"
#include "town/GroupPatch.h"
#include "town/TownController.h"
#include "town/TownUi.h"
#include "town/battle/BattleStaging.h"
#include "town/battle/ITownBattleController.h"

#include <string_view>

namespace vorlApp::town {

using scene::CameraLock;

namespace {

// Takes the rotation as Euler angles in degrees and returns a shared, read-only state that holds
// the camera locked.
scene::CameraStatePtr Locked(engine::Vector3 position, engine::Vector3 euler, float fieldOfView, float speed)
{
    return std::make_shared<const scene::CameraState>(position, engine::Quaternion::Euler(euler.x, euler.y, euler.z), fieldOfView,
                                                      speed, CameraLock::Locked);
}

} // namespace

// The location's numeric value is the row index, so the rows must stay in the order of the enum. A
// value of 6 or more makes at() throw std::out_of_range. The table is built on the first call, and
// the returned reference stays valid afterwards.
const ABattleLocationCameraController::Stages& ABattleLocationCameraController::StagesOf(BattleLocation location)
{
    static const std::array<Stages, 6> stages = {{
        {Locked({-0.02f, 1.7f, 6.38f}, {34.1f, 354.6f, 0}, 26.8f, 1), Locked({-2.1f, 0.2f, 9.7f}, {23.87f, 12.2f, 0}, 36, 1),
         Locked({-2.1f, 0.2f, 9.7f}, {23.87f, 0, 0}, 36, 1)},
        {Locked({2.123273f, 1.291616f, 4.317642f}, {31.827f, -59.5f, 0}, 30, 1),
         Locked({-0.365016f, 0.8534896f, 2.281135f}, {24.075f, -16.316f, 0}, 30, 1),
         Locked({-1.010197f, 0.3195935f, 4.125925f}, {31.2f, -24.9f, 0}, 45, 1)},
        {Locked({1.781208f, 1.830008f, 7.552995f}, {45.238f, -26.081f, 0}, 30, 1),
         Locked({3.996f, -0.13f, 10.902f}, {16.6f, -78.7f, 0}, 30, 1), Locked({4.742f, 0.489f, 12.756f}, {15.9f, -91.3f, 0}, 20, 1)},
        {Locked({-3, 6, -4.5f}, {39.5f, 17, 0}, 30, 1), Locked({-5.15f, 6.68f, -2.13f}, {38.4f, 31.5f, 0}, 30, 0.4f),
         Locked({-1.88f, 7.64f, -2.1f}, {34.8f, -12.5f, 0}, 20, 0.1f)},
        {Locked({1.493763f, 1.162689f, 2.392454f}, {34.738f, -13.546f, 1.733f}, 32, 1),
         Locked({1.549395f, 2.145494f, 4.025741f}, {43.903f, -20.181f, 2.957f}, 45, 0.35f),
         Locked({2.674092f, 0.9478265f, 4.973035f}, {24.381f, -42.186f, 4.219f}, 45, 0.2f)},
        {Locked({-6, 2.89f, -4.54f}, {35.1f, 169, 0}, 30, 1), Locked({-8.7f, 3.33f, -7.47f}, {48.3f, 100.4f, 0}, 30, 1),
         Locked({-6.35f, 1.1f, -10.4f}, {22.9f, 17.2f, 0}, 45, 1)},
    }};
    return stages.at(static_cast<std::size_t>(location));
}

scene::ACameraController& ABattleLocationTown::GetCamera()
{
    return RequireCamera(cameraController.Get());
}

void ABattleLocationTown::DoInit()
{
    // Starts at the first stage, the same one both battle states use, so entering a battle from
    // here needs no camera move.
    GetCamera().SetState(ABattleLocationCameraController::StagesOf(Location())[0]);
}

// Keeps the view under its own class in location, so the states can reach its battle controller
// and compare locations.
ABattleLocationTown::BaseState::BaseState(ABattleLocationTown& view, scene::CameraStatePtr cameraState)
    : AViewState(view, std::move(cameraState)), location(view)
{
}

void ABattleLocationTown::BaseState::PrepareBattle()
{
    BattleStaging::Prepare();
}

void ABattleLocationTown::BaseState::UnprepareBattle()
{
    BattleStaging::Unprepare(location.GetBattle());
}

ABattleLocationTown::BattleStartState::BattleStartState(ABattleLocationTown& view, BattleTargetModel target)
    : BaseState(view, ABattleLocationCameraController::StagesOf(view.Location())[0]), _target(std::move(target))
{
}

void ABattleLocationTown::BattleStartState::DoEnter(scene::IViewState&)
{
    PrepareBattle();
    TownUi::ShowHud(HudView::START);
    // A location may have no battle controller; the staging and the HUD are then still set up.
    if (ITownBattleController* battle = location.GetBattle())
        battle->ShowStart(_target);
}

void ABattleLocationTown::BattleStartState::DoLeave(scene::IViewState& target)
{
    // The cast gives null for any state that is not a play state. For a play state of the same
    // location the staging is kept, since that state goes on using it; a play state of another
    // location does not count.
    auto* play = dynamic_cast<BattlePlayState*>(&target);
    if (play && &play->location == &location)
        return;
    UnprepareBattle();
}

ABattleLocationTown::BattlePlayState::BattlePlayState(ABattleLocationTown& view,
                                                      std::shared_ptr<const core::actions::GetBattleInfoResult> result)
    : BaseState(view, ABattleLocationCameraController::StagesOf(view.Location())[0]), _result(std::move(result))
{
}

void ABattleLocationTown::BattlePlayState::DoEnter(scene::IViewState& origin)
{
    auto* start = dynamic_cast<BattleStartState*>(&origin);
    // The counterpart of the check in BattleStartState::DoLeave: going from start to play prepares
    // once, in the start state, while entering play from anywhere else prepares here. The two
    // conditions must change together, or the staging is prepared twice or not at all.
    if (!start || &start->location != &location)
        PrepareBattle();
    TownUi::ShowHud(HudView::PLAY);
    // Without a result the HUD still switches to play, but the controller is not asked to show a
    // battle.
    if (ITownBattleController* battle = location.GetBattle(); battle && _result)
        battle->ShowPlay(*_result);
}

void ABattleLocationTown::BattlePlayState::DoLeave(scene::IViewState&)
{
    // Takes the staging down whatever comes next; a start state that follows prepares it afresh in
    // its own DoEnter.
    UnprepareBattle();
}

void HalloweenTownController::DoInit()
{
    // Emptied first, so that running DoInit again does not list the same materials twice.
    _groupColorMaterials.clear();
    for (engine::Renderer* renderer : groupColorMeshRenderers)
        for (const std::shared_ptr<engine::Material>& material : renderer->Materials())
            for (const char* name : GROUP_COLOR_MATERIALS)
                if (std::string_view(material->Name()).starts_with(name))
                    _groupColorMaterials.push_back(material);
    for (DecorationController* decoration : townDecorations)
        decoration->Init();
    ABattleLocationTown::DoInit();
}

void HalloweenTownController::OnEnable()
{
    // The callbacks capture this, so the handles are kept in the list and dropped in OnDisable.
    // Clearing it there also keeps a later enable from adding a second pair.
    _subscriptions.push_back(models::User::Changed.Add([this] { OnUserChanged(); }));
    _subscriptions.push_back(models::Group::Changed.Add([this] { OnGroupChanged(); }));
}

void HalloweenTownController::OnDisable()
{
    _subscriptions.clear();
}

void HalloweenTownController::OnUserChanged()
{
    std::shared_ptr<const models::profiles::IUserProfileable> user = models::Models::user();
    // The user is fetched once before the loop, so all the decorations judge the same profile.
    for (DecorationController* decoration : townDecorations)
        decoration->MaybeShow(user);
}

void HalloweenTownController::OnGroupChanged()
{
    auto user = models::Models::user();
    auto group = models::Models::group();
    // All three conditions are needed: the user may say there is a group while the group model is
    // still absent, and the town then stays neutral.
    if (user && user->hasGroup() && group)
        ShowAsGroupTown(*group);
    else
        ShowAsNeutralTown();
}

// Reaches only the materials gathered by DoInit; before that the list is empty and the call does
// nothing.
void HalloweenTownController::SetGroupColor(engine::Color color)
{
    for (const std::shared_ptr<engine::Material>& material : _groupColorMaterials)
        material->SetColor(color);
}

void HalloweenTownController::ShowAsGroupTown(const models::profiles::IGroupProfile& group)
{
    // The colour comes from the middle part of the group's logo. An image text that yields no
    // colour leaves the town neutral, patch included, rather than half painted.
    const std::optional<engine::Color> colour = TownController::ColourOfLogo(group.image(), &GroupLogo::middle);
    if (!colour) {
        ShowAsNeutralTown();
        return;
    }
    SetGroupColor(*colour);
    // Reached only once a colour was found in the same image text. The patch is optional; without
    // one the town is still tinted.
    if (groupPatch)
        groupPatch->ShowLogo(*GroupLogo::Parse(group.image()));
}

// Undoes both effects of ShowAsGroupTown: the materials return to the default colour and the
// patch, if there is one, is hidden.
void HalloweenTownController::ShowAsNeutralTown()
{
    SetGroupColor(TownController::groupDefaultColor);
    if (groupPatch)
        groupPatch->Show(false);
}

} // namespace vorlApp::town
