/*
 * Switches one battle location between its playback, attack setup and defense views and drives its
 * camera. Each show method first hides all three views and then activates its own; the overloads
 * that take data hand it over only after that view is active. Views and camera poses are optional,
 * and a missing one turns its step into a no-op.
 */
#include "battle/LocationBattleController.h"

#include "battle/BattlePlayController.h"
#include "battle/BattleStartController.h"
#include "ui/views/ACameraController.h"
#include "ui/views/AView.h"

namespace battle {

scene::ACameraController* LocationBattleController::Camera() const
{
    return view ? &view->GetCamera() : nullptr;
}

void LocationBattleController::HideAllViews()
{
    if (battlePlay)
        battlePlay->GetGameObject().SetActive(false);
    if (battleStart)
        battleStart->GetGameObject().SetActive(false);
    if (battleDefense)
        battleDefense->SetActive(false);
}

BattlePlayController* LocationBattleController::ShowPlay()
{
    // Hiding comes before the check, so without a playback the other views still go and null is
    // returned.
    HideAllViews();
    if (!battlePlay)
        return nullptr;
    battlePlay->GetGameObject().SetActive(true);
    return battlePlay.Get();
}

BattleStartController* LocationBattleController::ShowStart()
{
    HideAllViews();
    if (!battleStart)
        return nullptr;
    battleStart->GetGameObject().SetActive(true);
    battleStart->PlaceStartButton(startButtonY, moveIntroFightOverlay);
    return battleStart.Get();
}

void LocationBattleController::ShowDefenseView()
{
    HideAllViews();
    if (battleDefense)
        battleDefense->SetActive(true);
}

// Does not change which view is active, and clears the playback and the attack setup even while
// they are inactive.
void LocationBattleController::ClearAll()
{
    RemoveAllUnits();
    if (battlePlay)
        battlePlay->Clear();
    // FIXME: the defense setup's own clearing comes with its controller.
    if (battleStart)
        battleStart->Clear();
}

bool LocationBattleController::IsActive() const
{
    return (battlePlay && battlePlay->GetGameObject().ActiveSelf()) || (battleStart && battleStart->GetGameObject().ActiveSelf())
           || (battleDefense && battleDefense->ActiveSelf());
}

void LocationBattleController::ResetCamera()
{
    // Sets the pose directly, where the two methods below pan to theirs.
    if (scene::ACameraController* camera = Camera(); camera && cameraStates.start)
        camera->SetState(cameraStates.start);
}

void LocationBattleController::PanCameraToMiddle()
{
    if (scene::ACameraController* camera = Camera(); camera && cameraStates.middle)
        (void)camera->PanTo(cameraStates.middle);
}

void LocationBattleController::PanCameraToEnd()
{
    if (scene::ACameraController* camera = Camera(); camera && cameraStates.end)
        (void)camera->PanTo(cameraStates.end);
}

void LocationBattleController::ShowStart(const vorlApp::town::BattleTargetModel& target)
{
    if (BattleStartController* start = ShowStart())
        start->SetData(target);
}

void LocationBattleController::ShowPlay(const vorlApp::core::actions::GetBattleInfoResult& result)
{
    // The copy on the heap lets the playback keep the result after the caller's reference has
    // gone.
    if (BattlePlayController* play = ShowPlay())
        play->SetData(std::make_shared<vorlApp::core::actions::GetBattleInfoResult>(result));
}

} // namespace battle
