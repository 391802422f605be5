#pragma once

namespace scene {

class ACameraController;

// One 3D part of the game scene with its own camera: the player's town, the world map, a
// battle-location town.
class IView {
public:
    virtual ~IView() = default;

    // Prepares the view once; later calls do nothing.
    virtual void Init() = 0;
    virtual ACameraController& GetCamera() = 0;
    // The view's own object is active (its own flag, not its parents').
    virtual bool IsActive() const = 0;
    virtual void SetActive(bool active) = 0;
};

} // namespace scene
