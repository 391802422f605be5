#pragma once

#include "engine/scene/Component.h"
#include "ui/views/IBattleController.h"

namespace battle {

// The scene's battle controller: it holds the seven battle locations and plays battles back.
// FIXME: the least the scene root needs; the locations' controllers, the battle requests and the
// playback come with the battles. Until then no location is ever active and a playback asked for
// is logged.
class BattleController final : public engine::Component, public scene::IBattleController {
public:
    bool IsActive() const override { return false; }
    void ShowBattlePlay(int battleID) override;
};

} // namespace battle
