#pragma once

namespace scene {

// The scene's battle controller (the seven battle locations) as the layers below the battles see
// it; the battle controller of the layer above implements it.
class IBattleController {
public:
    virtual ~IBattleController() = default;

    // One of the battle locations is active; the feedback queue shows nothing meanwhile.
    virtual bool IsActive() const = 0;
    // Asks for the battle and plays it back in its location.
    virtual void ShowBattlePlay(int battleID) = 0;
};

} // namespace scene
