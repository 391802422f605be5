#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Button;
}

namespace battle {

class BattlePartyOverlayController;
class BattleStartController;
class BoosterController;

// The attack setup's part of the HUD ("BattleStartHUD"): the start and close buttons, the booster
// bar and the two side panels. One serves every location: the setup that is shown binds it and
// its buttons go to that setup.
class BattleStartHud final : public engine::Component {
public:
    engine::WeakRef<engine::Button> startButton;
    engine::WeakRef<engine::Button> closeButton;
    engine::WeakRef<BoosterController> booster;
    engine::WeakRef<BattlePartyOverlayController> opponentNamePlate;
    engine::WeakRef<BattlePartyOverlayController> ownNamePlate;
    engine::WeakRef<engine::GameObject> introUserOverlay;
    engine::WeakRef<engine::GameObject> introFightOverlay;
    // Where the layout puts the start button (its local height).
    float templateStartButtonY = 0;
    // The setup the buttons serve.
    engine::WeakRef<BattleStartController> controller;

    // The HUD's part, when the game scene has a HUD with it.
    static BattleStartHud* Current();

    void OnStartClick();
    void OnCloseClick();
};

} // namespace battle
