#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Button;
}

namespace battle {

class BattlePartyOverlayController;
class BattlePlayController;

// The playback's part of the HUD ("BattlePlayHUD"): the close button and the two side panels, bound
// by the playback that is shown.
class BattlePlayHud final : public engine::Component {
public:
    engine::WeakRef<engine::Button> closeButton;
    engine::WeakRef<BattlePartyOverlayController> opponentNamePlate;
    engine::WeakRef<BattlePartyOverlayController> ownNamePlate;
    engine::WeakRef<engine::GameObject> introUserOverlay;
    engine::WeakRef<BattlePlayController> controller;

    static BattlePlayHud* Current();
    void OnCloseClick();
};

} // namespace battle
