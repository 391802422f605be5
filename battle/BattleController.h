#pragma once

#include <memory>

#include "battle/LocationBattleController.h"
#include "core/actions/GetBattleInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "ui/views/IBattleController.h"
#include "ui/views/IViewState.h"

namespace vorlApp::town {
class TownController;
class ABattleLocationTown;
} // namespace vorlApp::town

namespace battle {

// The scene's battle controller: the seven battle locations, the one way the other features open
// a battle (loaded by id and played in the location its sector belongs to), and whether any
// battle view is open, which holds the feedback queue back.
class BattleController final : public engine::Component, public scene::IBattleController {
public:
    engine::WeakRef<LocationBattleController> townBattle;
    engine::WeakRef<LocationBattleController> npcBattle;
    engine::WeakRef<LocationBattleController> challengeBattle;
    engine::WeakRef<LocationBattleController> groupWarBattle;
    engine::WeakRef<LocationBattleController> transportBattle;
    engine::WeakRef<LocationBattleController> outpostBattle;
    engine::WeakRef<LocationBattleController> halloweenBattle;
    // The views whose play states the battles are shown in.
    vorlApp::town::TownController* town = nullptr;
    vorlApp::town::ABattleLocationTown* npc = nullptr;
    vorlApp::town::ABattleLocationTown* challenge = nullptr;
    vorlApp::town::ABattleLocationTown* groupWar = nullptr;
    vorlApp::town::ABattleLocationTown* transport = nullptr;
    vorlApp::town::ABattleLocationTown* outpost = nullptr;
    vorlApp::town::ABattleLocationTown* halloween = nullptr;

    // The scene's battle controller, or null.
    static BattleController* Current();

    bool IsActive() const override;
    // Loads the battle with "getBattleInfo" and fades to its play state; a failed request leaves
    // the view as it is.
    void ShowBattlePlay(int battleID) override;
    // The play state of the location of the battle's sector; null (logged) for a sector no
    // location plays.
    scene::ViewStatePtr GetBattlePlay(std::shared_ptr<const vorlApp::core::actions::GetBattleInfoResult> result) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace battle
