/*
 * Drives one battle figure through a few flags: methods change _running, _stopping, _shooting or
 * _dead and then call UpdateAnimator, which turns them into animator parameters and the run sound.
 * SetData binds a slot and a stack, whose later amount events can lead to Die. A run starts in
 * RunToPosition, is followed each frame in Update and ends in Arrive, which tells the handlers, or
 * in Die. ShootAt stores a damage callback that LandPendingShot hands out from ShootAnimationEnd,
 * the next ShootAt or Die.
 */
#include "battle/UnitController.h"

#include <algorithm>
#include <cmath>

#include "base/Debug.h"
#include "base/Errors.h"
#include "battle/PositionController.h"
#include "battle/UnitUiController.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "models/Constants.h"
#include "models/Settings.h"
#include "town/ScreenAnchor.h"
#include "ui/views/ACameraController.h"

namespace battle {

using engine::Quaternion;
using engine::Vector3;

const std::map<std::string, float, std::less<>>& UnitController::lastShootTime()
{
    static const std::map<std::string, float, std::less<>> table = {
        {"assault", 0.18f}, {"engineer", 0.07f}, {"recon", 0.11f},  {"specops", 0.21f},
        {"support", 0.01f}, {"trooper", 0.16f},  {"scarecrow", 3.2f},
    };
    return table;
}

// Needs the same keys as lastShootTime: TimingType checks a row in that table alone, and ShootAt
// then reads this one with at(), which throws on a missing key.
const std::map<std::string, float, std::less<>>& UnitController::shootLoopTime()
{
    static const std::map<std::string, float, std::less<>> table = {
        {"assault", 2.17f}, {"engineer", 2.0f}, {"recon", 2.0f},     {"specops", 2.16f},
        {"support", 1.2f},  {"trooper", 2.05f}, {"scarecrow", 4.26f},
    };
    return table;
}

// Finds the start of the last whole loop and adds the shot moment. For assault (loop 2.17, shot
// 0.18) and 5 seconds, 2 loops fit: 4.34 - (2.17 - 0.18) = 2.35, which is 0.18 into the second
// loop. A shootTime below one loop gives a negative moment.
float UnitController::EndShootTime(float loopLength, float shotMoment, float shootTime)
{
    const float loops = std::floor(shootTime / loopLength);
    return loops * loopLength - (loopLength - shotMoment);
}

void UnitController::Awake()
{
    ANIMATOR_DEAD = engine::Animator::StringToHash(ANIMATOR_DEAD_NAME);
    ANIMATOR_SHOOTING = engine::Animator::StringToHash(ANIMATOR_SHOOTING_NAME);
    ANIMATOR_RUNNING = engine::Animator::StringToHash(ANIMATOR_RUNNING_NAME);
}

void UnitController::OnDestroy()
{
    // Both listeners capture this, so they must go before the actor does.
    _amountChanged = {};
    _soundChanged = {};
    // The holder sits under labelLayer, not under the actor, so it has to be destroyed separately.
    if (_uiHolder)
        engine::Object::Destroy(_uiHolder.Get());
}

void UnitController::SetData(PositionController* position, BattleUnitModelPtr model)
{
    // A rebound actor hears only its new stack.
    _amountChanged = {};
    _soundChanged = {};
    _position = position;
    _model = std::move(model);
    UpdateAnimator();
    if (_model)
        _amountChanged = _model->AmountChanged.Subscribe(
            [this](const BattleUnitModel&, const BattleUnitModel::BattleUnitModelAmountEvent& e) { OnAmountChanged(e.newAmount); });
    _animationSound = vorlApp::models::types::Settings::SOUND.IsEnabled();
    _soundChanged = vorlApp::models::types::Settings::SOUND.Changed.Add([this](bool enabled) { _animationSound = enabled; });
}

void UnitController::ChangePosition(PositionController* position, bool runToNewPosition)
{
    _position = position;
    if (runToNewPosition)
        RunToCurrentPosition();
}

// An actor without a slot counts as standing on it, so distance checks against the result see 0.
engine::Vector3 UnitController::SlotPosition() const
{
    return _position ? _position->WorldPosition() : GetTransform().Position();
}

void UnitController::RunToCurrentPosition()
{
    RunToPosition(SlotPosition());
}

// Static actors, actors without an agent and those already within the stopping distance do not
// start a run, and their arrival handlers are not called. A caller that waits for arrival has to
// check IsOnTargetPosition too.
void UnitController::RunToPosition(Vector3 pos)
{
    engine::NavMeshAgent* agent = navMeshAgent.Get();
    if (isStatic || !agent)
        return;
    if ((GetTransform().Position() - pos).Magnitude() <= agent->StoppingDistance())
        return;
    agent->SetDestination(pos);
    _running = true;
    _stopping = false;
    UpdateAnimator();
}

void UnitController::SetWorldPosition(Vector3 pos)
{
    engine::NavMeshAgent* agent = navMeshAgent.Get();
    if (isStatic || !agent || !agent->Warp(pos))
        GetTransform().SetPosition(pos);
}

bool UnitController::IsOnTargetPosition() const
{
    if (isStatic)
        return true;
    const float stopping = navMeshAgent ? navMeshAgent->StoppingDistance() : 0;
    return (GetTransform().Position() - SlotPosition()).Magnitude() <= stopping + 1e-4f;
}

// Turns at once, unlike SetRotation. The height difference is dropped to keep the figure upright,
// and a direction shorter than 0.0001 is ignored because it can't be normalized reliably.
void UnitController::SetRotationToTargetPosition()
{
    Vector3 toSlot = SlotPosition() - GetTransform().Position();
    toSlot.y = 0;
    if (toSlot.SqrMagnitude() > 1e-8f)
        GetTransform().SetRotation(Quaternion::LookRotation(toSlot.Normalized()));
}

void UnitController::SetRotation(Quaternion rotation)
{
    StartRoutine(RotateRoutine(rotation));
}

// Each step slerps from the current rotation, not from the starting one, so progress is a share of
// what is left. At 0.1 seconds a frame it grows by 0.06: the first frame covers 6% of the turn,
// the second 12% of the remaining 94%, together about 17%. At progress 1, after some 1.67 seconds,
// the target is reached exactly.
engine::Routine UnitController::RotateRoutine(Quaternion target)
{
    while (_rotating)
        co_await engine::NextFrame{};
    _rotating = true;
    float progress = 0;
    while (progress < 1) {
        progress += static_cast<float>(engine::Runtime::Current().DeltaTime()) * ROTATION_SPEED;
        GetTransform().SetRotation(Quaternion::Slerp(GetTransform().Rotation(), target, std::min(1.0f, progress)));
        UpdateUiRotation();
        if (progress >= 1)
            break;
        co_await engine::NextFrame{};
    }
    _rotating = false;
}

UnitUiController* UnitController::SetDisplayUi(const engine::Prefab& uiTemplate)
{
    if (_uiHolder)
        engine::Object::Destroy(_uiHolder.Get());
    _uiHolder = nullptr;
    _ui = nullptr;
    if (!uiTemplate || !labelLayer)
        return nullptr;
    // The label is an element of the location's screen canvas kept over the actor's label point:
    // text drawn into the scene would blur and shrink with the distance.
    auto& holder = engine::GameObject::Create(GetGameObject().Name() + "Label", labelLayer.Get());
    holder.AddComponent<engine::RectTransform>().SetSizeDelta({0, 0});
    auto& anchor = holder.AddComponent<vorlApp::town::ScreenAnchor>();
    anchor.target = uiContainer ? &uiContainer->GetTransform() : &GetTransform();
    anchor.camera = _camera.Get();
    engine::GameObject& label = engine::Object::Instantiate(uiTemplate, &holder, false);
    anchor.content = &label;
    _uiHolder = &holder;
    _ui = label.GetComponent<UnitUiController>();
    if (_ui)
        _ui->routineHost = &anchor;
    return _ui.Get();
}

// Also updates a label that already exists; one made later takes the stored camera in
// SetDisplayUi, so either order works.
void UnitController::SetCamera(engine::Camera* camera)
{
    _camera = camera;
    if (_uiHolder)
        if (auto* anchor = _uiHolder->GetComponent<vorlApp::town::ScreenAnchor>())
            anchor->camera = camera;
}

void UnitController::RotateUiToCamera(scene::ACameraController& cameraController)
{
    SetCamera(cameraController.camera.Get());
    UpdateUiRotation();
}

void UnitController::UpdateUiRotation()
{
    if (!_camera || !uiContainer)
        return;
    const engine::Transform& view = _camera->GetTransform();
    engine::Transform& container = uiContainer->GetTransform();
    // Copies the camera's orientation instead of aiming at its position, so the containers of all
    // actors stay parallel to the view.
    container.SetRotation(Quaternion::LookRotation(view.Forward(), view.Up()));
    if (_uiHolder)
        if (auto* anchor = _uiHolder->GetComponent<vorlApp::town::ScreenAnchor>())
            anchor->Place();
}

std::string UnitController::TimingType() const
{
    if (GetGameObject().Name() == "scarecrow")
        return "scarecrow";
    // Without a model the type is empty; a type with no row here or through its pair ends in the
    // exception below.
    const std::string type = _model ? _model->type : std::string();
    if (lastShootTime().contains(type))
        return type;
    const auto& pairs = vorlApp::models::Constants::defenseUnit2battleUnit();
    if (const std::string* pair = pairs.Find(type); pair && lastShootTime().contains(*pair))
        return *pair;
    throw vorlApp::KeyNotFoundException("no shooting timing for the unit type " + type);
}

void UnitController::LandPendingShot()
{
    if (!_endShootingDelegate)
        return;
    // The member is emptied before the call, so a callback that starts another shot can store its
    // own callback without losing it. The explicit null matters because a moved-from std::function
    // has an unspecified value.
    EndShooting pending = std::move(_endShootingDelegate);
    _endShootingDelegate = nullptr;
    pending();
}

void UnitController::ShootAt(UnitController& unit, float shootTime, EndShooting endShooting)
{
    LandPendingShot();
    _endShootingDelegate = std::move(endShooting);
    // A dead shooter plays nothing, but the damage of its shot still has to land.
    if (_dead) {
        LandPendingShot();
        return;
    }
    Vector3 toTarget = unit.GetTransform().Position() - GetTransform().Position();
    toTarget.y = 0;
    if (toTarget.SqrMagnitude() > 1e-8f)
        SetRotation(Quaternion::LookRotation(toTarget.Normalized()));
    const std::string row = TimingType();
    _endShootTime = EndShootTime(shootLoopTime().at(row), lastShootTime().at(row), shootTime);
    _shooting = true;
    UpdateAnimator();
}

void UnitController::PlayShootSound()
{
    if (!shootingAudioSource)
        return;
    // Stopping first makes every shot start the sound from its beginning, and cuts off an old one
    // even when sound is now off.
    if (shootingAudioSource->IsPlaying())
        shootingAudioSource->Stop();
    if (_animationSound)
        shootingAudioSource->Play();
}

void UnitController::ShootAnimationEnd()
{
    // The flag is cleared before the callback runs, so a new shot started by the callback is not
    // switched off again.
    _shooting = false;
    UpdateAnimator();
    LandPendingShot();
}

void UnitController::DeadSoundStart()
{
    if (_animationSound && deadAudioSource)
        deadAudioSource->Play();
}

void UnitController::EnableVfx()
{
    if (engine::Transform* vfx = GetTransform().Find("vfx"))
        vfx->GetGameObject().SetActive(true);
}

void UnitController::DisableVfx()
{
    if (engine::Transform* vfx = GetTransform().Find("vfx"))
        vfx->GetGameObject().SetActive(false);
}

void UnitController::UpdateAnimator()
{
    if (engine::Animator* anim = animator.Get()) {
        anim->SetBool(ANIMATOR_DEAD, _dead);
        // Running hides shooting: a shot asked for on the way sets _shooting, but its animation
        // waits until Arrive clears _running. The running animation already ends at _stopping,
        // while the run sound below lasts as long as _running.
        anim->SetBool(ANIMATOR_SHOOTING, _shooting && !_running);
        anim->SetBool(ANIMATOR_RUNNING, _running && !_stopping);
    }
    if (engine::AudioSource* run = runAudioSource.Get()) {
        if (_running) {
            if (_animationSound && !run->IsPlaying())
                run->Play();
        } else if (run->IsPlaying()) {
            run->Stop();
        }
    }
}

void UnitController::Update()
{
    engine::NavMeshAgent* agent = navMeshAgent.Get();
    if (isStatic || !agent) {
        UpdateUiRotation();
        return;
    }
    // A path still being computed must be waited for: with no path yet, the branch at the end
    // would take the run as finished and warp the unit to its slot.
    if (!_running || agent->PathPending())
        return;
    if (shadow) {
        const Vector3 at = GetTransform().Position();
        shadow->GetTransform().SetPosition({at.x, at.y + 0.002f, at.z});
    }
    if (agent->HasPath()) {
        UpdateUiRotation();
        const float remaining = agent->RemainingDistance();
        // Ends the running animation a little early while the agent still moves: with a stopping
        // distance of 0.1 it happens at 0.3 from the goal. _stopping makes this happen once per
        // run.
        if (!_stopping && remaining <= agent->StoppingDistance() + STOP_RUNNING_OFFSET) {
            _stopping = true;
            UpdateAnimator();
        }
        // The agent stops once the rest of the way is within its stopping distance, give or take
        // the rounding of its last step.
        if (remaining <= agent->StoppingDistance() + ARRIVAL_TOLERANCE)
            Arrive();
    } else {
        // No path is left to follow, so the run counts as arrived and the unit is put on its slot,
        // whatever position the run was given.
        Arrive();
        agent->Warp(SlotPosition());
    }
}

void UnitController::Arrive()
{
    // Flags and path are reset before the handlers run, so a handler may start the next run;
    // resetting afterwards would wipe its destination. Handlers stay registered for later arrivals
    // until ClearOnDestinationReached.
    _running = false;
    _stopping = false;
    UpdateAnimator();
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) {
        agent->CompleteOffMeshLink();
        agent->ResetPath();
    }
    // A copy: a handler may clear the list or add to it.
    const std::vector<DestinationReached> handlers = _destinationReached;
    for (const DestinationReached& handler : handlers) {
        // One failing handler must not keep the others from hearing of the arrival.
        try {
            handler(*this);
        } catch (const std::exception& e) {
            vorlApp::core::Debug::LogException(e, "unit arrived");
        }
    }
}

void UnitController::OnAmountChanged(int newAmount)
{
    // Kills beyond what is left take a stack below 0: it is gone all the same.
    if (newAmount <= 0 && !_dead)
        Die();
}

void UnitController::Die()
{
    // Set before the pending shot lands: its callback then sees a dead unit, and further amount
    // events can't start a second death.
    _dead = true;
    _rotating = false;
    _running = false;
    _stopping = false;
    _shooting = false;
    UpdateAnimator();
    if (!isStatic && navMeshAgent)
        navMeshAgent->ResetPath();
    LandPendingShot();
}

} // namespace battle
