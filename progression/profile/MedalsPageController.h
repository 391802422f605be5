#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"
#include "progression/profile/IProfilePage.h"

namespace engine {
class GameObject;
}

namespace vorlApp::progression {

class Medal;
class ProfilePagesController;

// The medals page: a tile for every map region, opaque once the player has conquered it.
class MedalsPageController final : public engine::Component, public IProfilePage {
public:
    static constexpr int TILE_COUNT = 32;

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::GameObject> medalsContainer;
    engine::Prefab medalTemplate;
    ProfilePagesController* _parent = nullptr;

    void RefreshUser() override { RefreshMedals(); }
    void RefreshGroup() override {}
    void RefreshMedals();
    void OnBackClick();

    const std::vector<engine::WeakRef<Medal>>& Medals() const { return _medals; }

protected:
    void Awake() override;

private:
    std::vector<engine::WeakRef<Medal>> _medals;
};

} // namespace vorlApp::progression
