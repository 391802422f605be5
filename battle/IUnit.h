#pragma once

namespace battle {

// What the animator's state behaviours of a unit actor call back into.
class IUnit {
public:
    virtual ~IUnit() = default;

    // Seconds into the shooting state at which the current shot counts as fired.
    virtual float GetEndShootingTime() const = 0;
    virtual void PlayShootSound() = 0;
    virtual void ShootAnimationEnd() = 0;
    virtual void DeadSoundStart() = 0;
};

} // namespace battle
