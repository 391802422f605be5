#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Button;
}

namespace battle {

class BattleDefenseController;
class BattlePartyOverlayController;
class BoosterController;

// The defense setup's part of the HUD ("BattleDefenseHUD"): the save button with the mark that the
// shown arrangement is the stored one, the defense boosters, the own side's panel and the button
// back to the town. The setup binds it while it is shown.
class BattleDefenseHud final : public engine::Component {
public:
    engine::WeakRef<engine::Button> saveButton;
    engine::WeakRef<engine::GameObject> saveStateImage;
    engine::WeakRef<engine::Button> closeButton;
    engine::WeakRef<BoosterController> booster;
    engine::WeakRef<BattlePartyOverlayController> ownNamePlate;
    // The setup the buttons serve.
    engine::WeakRef<BattleDefenseController> controller;

    // The HUD's part, when the game scene has a HUD with it.
    static BattleDefenseHud* Current();

    void OnSaveClick();
    void OnCloseClick();
};

} // namespace battle
