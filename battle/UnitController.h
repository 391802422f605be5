#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/BattleUnitModel.h"
#include "battle/IUnit.h"
#include "engine/event/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Quaternion.h"
#include "engine/scene/Vector3.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class NavMeshAgent;
} // namespace engine

namespace scene {
class ACameraController;
}

namespace battle {

class PositionController;
class UnitUiController;

// The 3D actor of one unit type on a battle field: it runs to its slot over the location's walking
// graph, turns to its enemies, plays one timed shooting animation per shot of the playback and
// lands the shot's damage at the animation's shot moment, and falls dead once its stack is gone.
// Its floating label lives on the location's label canvas, kept over `uiContainer`.
//
// Each shot's damage lands exactly once: whichever of the shot moment, the next shot, leaving the
// shooting state or death comes first calls the pending callback and drops it.
class UnitController final : public engine::Component, public IUnit {
public:
    using EndShooting = std::function<void()>;
    using DestinationReached = std::function<void(UnitController& unit)>;

    static constexpr float STOP_RUNNING_OFFSET = 0.2f;
    static constexpr float ROTATION_SPEED = 0.6f;
    static constexpr float ARRIVAL_TOLERANCE = 1e-3f;
    static constexpr const char* ANIMATOR_DEAD_NAME = "dead";
    static constexpr const char* ANIMATOR_SHOOTING_NAME = "shooting";
    static constexpr const char* ANIMATOR_RUNNING_NAME = "running";

    // By unit type: the shot moment within one loop of the shooting animation, and the loop's
    // length, in seconds. Battle unit types and the Halloween boss; a defense type uses its pair's.
    static const std::map<std::string, float, std::less<>>& lastShootTime();
    static const std::map<std::string, float, std::less<>>& shootLoopTime();

    engine::WeakRef<engine::GameObject> shadow;
    engine::WeakRef<engine::GameObject> uiContainer;
    engine::WeakRef<engine::Animator> animator;
    engine::WeakRef<engine::NavMeshAgent> navMeshAgent;
    engine::WeakRef<engine::AudioSource> shootingAudioSource;
    engine::WeakRef<engine::AudioSource> runAudioSource;
    engine::WeakRef<engine::AudioSource> deadAudioSource;
    bool isStatic = false;
    // The screen canvas the labels are made on (the location's label layer).
    engine::WeakRef<engine::GameObject> labelLayer;

    void SetData(PositionController* position, BattleUnitModelPtr model);
    void ChangePosition(PositionController* position, bool runToNewPosition);
    void RunToCurrentPosition();
    void RunToPosition(engine::Vector3 pos);
    void SetWorldPosition(engine::Vector3 pos);
    bool IsOnTargetPosition() const;
    void SetRotationToTargetPosition();
    // A timed turn; one asked for while another runs follows it.
    void SetRotation(engine::Quaternion rotation);

    void AddOnDestinationReached(DestinationReached handler) { _destinationReached.push_back(std::move(handler)); }
    void ClearOnDestinationReached() { _destinationReached.clear(); }

    // Drops the current label and makes a new one from the template; returns it (null when the
    // template makes no label).
    UnitUiController* SetDisplayUi(const engine::Prefab& uiTemplate);
    void RotateUiToCamera(scene::ACameraController& cameraController);
    void SetCamera(engine::Camera* camera);
    void UpdateUiRotation();

    // One shot at unit lasting shootTime seconds; endShooting lands its damage.
    void ShootAt(UnitController& unit, float shootTime, EndShooting endShooting);

    float GetEndShootingTime() const override { return _endShootTime; }
    void PlayShootSound() override;
    void ShootAnimationEnd() override;
    void DeadSoundStart() override;
    void EnableVfx();
    void DisableVfx();

    bool rotating() const { return _rotating; }
    bool running() const { return _running; }
    bool stopping() const { return _stopping; }
    bool shooting() const { return _shooting; }
    bool dead() const { return _dead; }
    PositionController* position() const { return _position; }
    const BattleUnitModelPtr& model() const { return _model; }
    UnitUiController* ui() const { return _ui.Get(); }
    engine::Camera* camera() const { return _camera.Get(); }

    // The unit type whose timing row a shot uses: the actor's own, the battle pair of a defense
    // type, or the Halloween boss's for an actor of that name.
    std::string TimingType() const;
    // The moment of the shot in the last whole loop that fits into the slot.
    static float EndShootTime(float loopLength, float shotMoment, float shootTime);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateAnimator();
    void Arrive();
    void OnAmountChanged(int newAmount);
    void Die();
    void LandPendingShot();
    engine::Routine RotateRoutine(engine::Quaternion target);
    engine::Vector3 SlotPosition() const;

    PositionController* _position = nullptr;
    BattleUnitModelPtr _model;
    engine::WeakRef<engine::Camera> _camera;
    engine::WeakRef<UnitUiController> _ui;
    engine::WeakRef<engine::GameObject> _uiHolder;
    bool _animationSound = false;
    bool _rotating = false;
    bool _running = false;
    bool _stopping = false;
    bool _shooting = false;
    bool _dead = false;
    float _endShootTime = 0;
    EndShooting _endShootingDelegate;
    int ANIMATOR_DEAD = 0;
    int ANIMATOR_SHOOTING = 0;
    int ANIMATOR_RUNNING = 0;
    std::vector<DestinationReached> _destinationReached;
    engine::Subscription _amountChanged;
    vorlApp::models::ChangeSubscription _soundChanged;
};

} // namespace battle
