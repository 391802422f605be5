#pragma once

#include "engine/scene/WeakRef.h"
#include "ui/views/ACameraController.h"
#include "ui/views/AView.h"

namespace vorlApp::town {

// FIXME: the least of the six battle-location towns that the scene root needs: each a view with
// its camera, hidden until a battle takes place there. Their layouts, camera poses, battle-start
// and battle-play states and battle controllers come with the battle-location towns.
class BattleLocationCameraController : public scene::ACameraController {
public:
    // The pose a location's camera starts in, before its own battle poses exist.
    static const scene::CameraStatePtr STATE_DEFAULT;
};

class ABattleLocationTown : public scene::AView {
public:
    // Set up by the builder.
    engine::WeakRef<scene::ACameraController> cameraController;

    scene::ACameraController& GetCamera() override;

protected:
    // The camera takes its default pose.
    void DoInit() override;
};

class NpcTownController final : public ABattleLocationTown {};
class ChallengeTownController final : public ABattleLocationTown {};
class GroupWarTownController final : public ABattleLocationTown {};
class TransportTownController final : public ABattleLocationTown {};
class OutpostTownController final : public ABattleLocationTown {};
class HalloweenTownController final : public ABattleLocationTown {};

} // namespace vorlApp::town
